// Shared test helpers: a fresh folder per test, captured message boxes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/Messages.h"

namespace cyc::test {

QByteArray litOctets(const QString& chemin);
void ecritOctets(const QString& chemin, const QByteArray& octets);

// A temporary folder that lives as long as the fixture.
class DossierTemporaire : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString chemin(const QString& nom) const { return dossier.filePath(nom); }
};

// Captures every message box while it lives.
class MessagesCaptures
{
public:
    MessagesCaptures();
    ~MessagesCaptures();
    QStringList informations;
    QStringList erreurs;
    void vide()
    {
        informations.clear();
        erreurs.clear();
    }
};

} // namespace cyc::test
