// The program's pictures, drawn as SVG and compiled in, so they stay sharp at
// any screen scale; the build also draws each one at the common pixel sizes,
// which the program reads instead of the SVG. One name per picture.
#pragma once

#include <QIcon>
#include <QString>

namespace cyc::Images {

inline const QString Biorythme = QStringLiteral(":/images/biorythme.svg");
inline const QString AutrePeriode = QStringLiteral(":/images/periode.svg");
inline const QString Affinites = QStringLiteral(":/images/affinites.svg");
inline const QString Annorama = QStringLiteral(":/images/annorama.svg");
inline const QString Quitter = QStringLiteral(":/images/quitter.svg");
inline const QString ConfigurationImpression = QStringLiteral(":/images/configuration-impression.svg");
inline const QString Imprimer = QStringLiteral(":/images/imprimer.svg");
inline const QString Aide = QStringLiteral(":/images/aide.svg");
inline const QString APropos = QStringLiteral(":/images/apropos.svg");
inline const QString AutreAnnee = QStringLiteral(":/images/autre-annee.svg");
inline const QString Reactualise = QStringLiteral(":/images/reactualise.svg");
inline const QString Fermer = QStringLiteral(":/images/fermer.svg");
inline const QString Preferences = QStringLiteral(":/images/preferences.svg");
inline const QString Fenetre = QStringLiteral(":/images/cyclorelle.svg");
inline const QString FenetreAnnorama = QStringLiteral(":/images/annorama-fenetre.svg");
inline const QString BanniereAPropos = QStringLiteral(":/images/apropos-banniere.svg");
inline const QString CalendrierAPropos = QStringLiteral(":/images/apropos-calendrier.svg");

// An icon of one picture. At a pixel size that the build drew, it takes those
// raw pixels as compiled in; at any other size it draws the SVG at that size. Nothing is read
// before a size is asked for.
QIcon Icone(const QString& image);

// The pixel sizes the build drew the picture at.
QList<QSize> TaillesTramees(const QString& image);

} // namespace cyc::Images
