/*
 * Copies the pen, font and, on request, brush settings of a canvas into an EtatImprimante and
 * writes them back later. In between, the font changes try a value on a copy of the current font
 * and ask accepte about it; a refusal writes the saved value instead. SauveEtat must therefore run
 * before any of them, and the footer takes the same path for its size.
 */
#include "Impression.h"

#include "noyau/commun/Nompas.h"

namespace cyc {

EtatImprimante SauveEtat(const Canvas& canvas, bool avecPinceau)
{
    EtatImprimante etat;
    etat.largeurStylo = canvas.Pen.largeur;
    etat.nomPolice = canvas.Font.nom;
    etat.taillePolice = canvas.Font.taille;
    etat.style = StylePolice{canvas.Font.gras, canvas.Font.italique, canvas.Font.souligne};
    etat.couleurStylo = canvas.Pen.couleur;
    etat.couleurPolice = canvas.Font.couleur;
    // Left empty otherwise, which tells RestaureEtat not to touch the brush.
    if (avecPinceau)
        etat.couleurPinceau = canvas.Brush.couleur;
    return etat;
}

void RestaureEtat(Canvas& canvas, const EtatImprimante& etat)
{
    canvas.Pen.couleur = etat.couleurStylo;
    canvas.Font.nom = etat.nomPolice;
    canvas.Font.taille = etat.taillePolice;
    canvas.Font.couleur = etat.couleurPolice;
    if (etat.couleurPinceau)
        canvas.Brush.couleur = *etat.couleurPinceau;
    RetablitStyle(canvas, etat);
    canvas.Pen.largeur = etat.largeurStylo;
}

bool PoliceAcceptee(const Police& police)
{
    return police.taille > 0 && !police.nom.trimmed().isEmpty();
}

// The copy carries the current name and style, so accepte judges the whole font. With 12 on the
// canvas and 8 saved, a refused 10 gives 8, not 12.
void ChangeTaille(Canvas& canvas, int taille, const EtatImprimante& sauve, const AccepteurPolice& accepte)
{
    Police essai = canvas.Font;
    essai.taille = taille;
    canvas.Font.taille = accepte(essai) ? taille : sauve.taillePolice;
}

void ChangeNom(Canvas& canvas, const QString& nom, const EtatImprimante& sauve,
               const AccepteurPolice& accepte)
{
    Police essai = canvas.Font;
    essai.nom = nom;
    canvas.Font.nom = accepte(essai) ? nom : sauve.nomPolice;
}

// A refusal resets italic and underline too, not bold alone.
void ChangeGras(Canvas& canvas, const EtatImprimante& sauve, const AccepteurPolice& accepte)
{
    Police essai = canvas.Font;
    essai.gras = true;
    if (accepte(essai))
        canvas.Font.gras = true;
    else
        RetablitStyle(canvas, sauve);
}

void RetablitStyle(Canvas& canvas, const EtatImprimante& sauve)
{
    canvas.Font.gras = sauve.style.gras;
    canvas.Font.italique = sauve.style.italique;
    canvas.Font.souligne = sauve.style.souligne;
}

// The name goes first, so that the size is tried with the name that was kept.
void PoliceDeBase(Canvas& canvas, const EtatImprimante& sauve, const AccepteurPolice& accepte)
{
    ChangeNom(canvas, QStringLiteral("Arial"), sauve, accepte);
    ChangeTaille(canvas, TailleBase, sauve, accepte);
}

QString PiedDePage()
{
    return QStringLiteral("Cyclorelle - ") + TexteCredit();
}

void DessinePiedDePage(Canvas& canvas, const QString& texte, const QColor& couleur, const PlacePied& place,
                       const EtatImprimante& sauve, const AccepteurPolice& accepte)
{
    // Set before measuring, so that place() receives the footer's dimensions in the size it is
    // drawn in.
    ChangeTaille(canvas, TaillePied, sauve, accepte);
    canvas.Font.couleur = couleur;
    const QPoint coin = place(canvas.TextWidth(texte), canvas.TextHeight(texte));
    canvas.TextOut(coin.x(), coin.y(), texte);
    ChangeTaille(canvas, TailleBase, sauve, accepte);
}

} // namespace cyc
