// The day information window: opens beside the chart, not modal; it keeps its
// place from one run to the next (top-left corner of the screen at first).
// The main window computes the texts of the clicked day and hands them over;
// this window only shows them, and a click on another day replaces them all.
// Its controls are built when first needed.
#pragma once

#include <QDialog>

#include "plateforme/Differe.h"

class QLabel;

namespace cyc {

class IniFile;

class Contexte;
struct TextesJour;

class FenetreJour : public Differee<QDialog>
{
    Q_OBJECT
public:
    explicit FenetreJour(Contexte& contexte);
    ~FenetreJour() override;

    // Every label and the form index from the texts of one day.
    void Remplit(const TextesJour& textes);

    // Written into the settings file the application writes once at the end.
    void ecritParametres(IniFile& ini) const;

protected:
    // Built on the first showing or the first day handed over; only the
    // window's place is read at start.
    void construitControles() override;

private:
    void litParametres();

    Contexte& ctx;

    QLabel* prenom_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* joursEcoules_ = nullptr;
    QLabel* physique_ = nullptr;
    QLabel* emotionnelle_ = nullptr;
    QLabel* intellectuelle_ = nullptr;
    // A raised panel whose caption is the day's general form index.
    QLabel* indiceForme_ = nullptr;
};

} // namespace cyc
