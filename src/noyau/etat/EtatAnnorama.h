// What the year overview shows and keeps: the accepted choice (person and
// year), the last scoring with its caption, and the always-on-top option,
// kept from one run to the next. The window shows this object and changes it
// through its commands; the printout and the picture export read it; the
// end-of-run write takes the option from here.
#pragma once

#include <QObject>

#include "calendrier/Quantiem.h"
#include "noyau/calculs/Annee.h"
#include "noyau/fichiers/Reglages.h"

namespace cyc {

class IniFile;

// The accepted choice of the year overview.
struct TChoixAnnee
{
    QString prenom;
    Date naissance = DateZero;
    Date premierJanvier = DateZero;
};

class EtatAnnorama : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Its keys in the settings file, for its reading and its writing. The
    // section keeps the name of the first version's year form; the option is
    // written as an integer.
    struct Reglages
    {
        static constexpr SectionReglages section{u"Annoscop"};
        static constexpr ReglageEntier toujoursVisible{u"TJV", 0};
    };

    static const QString Section;
    // The caption before any scoring.
    static const QString TitreVide;

    const TChoixAnnee& ChoixAnnee() const { return choix_; }
    // The last scoring, its caption included.
    const ResultatAnnee& resultat() const { return resultat_; }
    const QString& Titre() const { return resultat_.titre; }
    int32_t Echelle() const { return resultat_.Echelle; }
    const std::array<int32_t, NombreMois>& MoisAnnee() const { return resultat_.MoisAnnee; }
    const std::array<float, NombreMois>& NoteMois() const { return resultat_.NoteMois; }
    bool ToujoursVisible() const { return toujoursVisible_; }

    // The option ("TJV", a digit: anything but zero is on, a word is off).
    void lit(const IniFile& ini);
    void ecrit(IniFile& ini) const;

    // A choice the window accepted; the scoring stays that of the last one
    // until calcule.
    void fixeChoix(const TChoixAnnee& choix);
    // Scores the accepted choice with these weights; the caption names the
    // person and the year.
    void calcule(const ValeursAnnee& valeurs);
    void fixeToujoursVisible(bool dessus);

signals:
    // A new scoring (and caption).
    void calculChange();
    void toujoursVisibleChange();

private:
    TChoixAnnee choix_;
    ResultatAnnee resultat_{TitreVide};
    bool toujoursVisible_ = false;
};

} // namespace cyc
