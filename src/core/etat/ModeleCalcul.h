// The current monthly calculation as the windows share it: the period dialog
// writes it, the main window draws it and listens for changes.
#pragma once

#include <QObject>

#include "core/calculs/CalculCourant.h"

namespace cyc {

class ModeleCalcul : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    TCalculCourant CalculCourant;

    // Takes a new calculation and tells the listeners (the chart redraws).
    void fixe(const TCalculCourant& calcul)
    {
        CalculCourant = calcul;
        emit change();
    }

signals:
    void change();
};

} // namespace cyc
