/*
 * Builds two name lists and nine text labels, and carries their contents from one run to the next
 * through the settings file. The constructor creates the controls, fills both lists from the
 * shared master list, then restores the saved texts and choices; the destructor writes them back.
 * Reading and writing walk the same labels, each label's object name being its settings key.
 */
#include "Uaffinit.h"

#include <QComboBox>
#include <QLabel>
#include <QStringListModel>

#include "core/Contexte.h"
#include "core/IniFile.h"
#include "platform/Aide.h"
#include "platform/Fenetres.h"

namespace cyc {

namespace {
const QString Section = QStringLiteral("Faffinite");
// Object names and settings keys at once: a renamed entry no longer finds its saved text. The
// constructor picks them by position, so the order matters too.
const char* const Noms[] = {"Phy",     "emo",     "intel",     "moy",      "prenom1",
                            "prenom2", "phy_emo", "Phy_intel", "Emo_intel"};
} // namespace

TFaffinite::TFaffinite(Contexte& contexte) : ctx(contexte)
{
    BordureOutil(this, true);
    setWindowTitle(QStringLiteral("Cyclorelle - Affinités"));
    setFixedSize(495, 316);
    Aide::fixeContexte(this, 550);

    ListeNoms1 = new QComboBox(this);
    ListeNoms1->setGeometry(16, 16, 220, 21);
    ListeNoms2 = new QComboBox(this);
    ListeNoms2->setGeometry(259, 16, 220, 21);
    for (QComboBox* liste : {ListeNoms1, ListeNoms2}) {
        // RemplitListes casts the model back to QStringListModel unchecked, so its type must stay
        // this one.
        liste->setModel(new QStringListModel(liste));
        liste->setPlaceholderText(QStringLiteral(" "));
        liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

    auto etiquette = [this](const char* nom, const QString& texte, int y) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(16, y, 200, 16);
        return l;
    };
    Phy = etiquette(Noms[0], QStringLiteral("0"), 60);
    emo = etiquette(Noms[1], QStringLiteral("0"), 80);
    intel = etiquette(Noms[2], QStringLiteral("0"), 100);
    moy = etiquette(Noms[3], QStringLiteral("0"), 120);
    prenom1 = etiquette(Noms[4], QString(), 140);
    prenom2 = etiquette(Noms[5], QString(), 160);
    phy_emo = etiquette(Noms[6], QStringLiteral("0"), 180);
    Phy_intel = etiquette(Noms[7], QStringLiteral("0"), 200);
    Emo_intel = etiquette(Noms[8], QStringLiteral("0"), 220);

    move(443, 218);
    // After every change of the master list.
    connect(&ctx.personnes, &ListePersonnes::listeChangee, this, &TFaffinite::RemplitListes);
    // Must come before LitParametres, which checks the saved indexes against the lists' counts: on
    // empty lists each would be refused.
    RemplitListes();
    LitParametres();
    if (!ctx.iniExiste())
        CentreFenetre(this);
}

// The controls are still alive here, since QWidget deletes its children later; the context must
// outlive the window.
TFaffinite::~TFaffinite()
{
    // Ignored, as for the other windows of the frame.
    EcritALaFin([this] { EcritParametres(); });
}

QList<QLabel*> TFaffinite::etiquettes() const
{
    return {Phy, emo, intel, moy, prenom1, prenom2, phy_emo, Phy_intel, Emo_intel};
}

void TFaffinite::RemplitListes()
{
    const QStringList entrees = ctx.personnes.entrees();
    for (QComboBox* liste : {ListeNoms1, ListeNoms2}) {
        const int index = liste->currentIndex();
        static_cast<QStringListModel*>(liste->model())->setStringList(entrees);
        liste->setCurrentIndex(index < entrees.size() ? index : -1);
    }
}

void TFaffinite::LitParametres()
{
    const IniFile ini(ctx.cheminIni());
    LitPosition(ini, Section, this);
    // The current text is the default, so a missing key leaves the constructor's "0" or blank.
    for (QLabel* l : etiquettes())
        l->setText(ini.ReadString(Section, l->objectName(), l->text()));
    const int i1 = ini.ReadInteger(Section, QStringLiteral("ItIndex1"), -1);
    const int i2 = ini.ReadInteger(Section, QStringLiteral("ItIndex2"), -1);
    // With 4 names, a saved 3 selects the last one, while 4 or -1 leaves the list without a
    // choice.
    ListeNoms1->setCurrentIndex(i1 >= 0 && i1 < ListeNoms1->count() ? i1 : -1);
    ListeNoms2->setCurrentIndex(i2 >= 0 && i2 < ListeNoms2->count() ? i2 : -1);
}

void TFaffinite::EcritParametres()
{
    IniFile ini(ctx.cheminIni());
    // The whole section in one replacement of the file.
    ini.commenceLot();
    EcritPosition(ini, Section, this);
    for (QLabel* l : etiquettes())
        ini.WriteString(Section, l->objectName(), l->text());
    // A list without a choice writes -1, which LitParametres reads back as no choice.
    ini.WriteInteger(Section, QStringLiteral("ItIndex1"), ListeNoms1->currentIndex());
    ini.WriteInteger(Section, QStringLiteral("ItIndex2"), ListeNoms2->currentIndex());
    ini.Enregistre();
}

} // namespace cyc
