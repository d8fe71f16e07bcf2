// Shared test helpers: a fresh folder per test, bytes of a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace cyc::test
