// A file the program cannot read says why in French: the system's reason for
// a missing file, a folder, a file without read permission, and the French
// words of the other system errors, for readers and for writers alike.
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Fixture.h"
#include "noyau/fichiers/ErreurSysteme.h"
#include "noyau/fichiers/LectureEntiere.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

class LectureFichier : public DossierTemporaire
{
};

TEST_F(LectureFichier, AFileThatCannotBeReadGivesTheReasonInFrench)
{
    ecritOctets(chemin(u"sans-droits.vcf"_s), "BEGIN:VCARD\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(chemin(u"sans-droits.vcf"_s)).constData(), 0), 0);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(u"dossier.vcf"_s));
    const struct
    {
        const char* nom;
        QString chemin;
        const char* raison;
        bool saufSuperUtilisateur;
    } cas[] = {
        {"Missing", chemin(u"absent.vcf"_s), "Le fichier n'existe pas.", false},
        {"MissingFolder", chemin(u"absent/contacts.vcf"_s), "Le fichier n'existe pas.", false},
        {"Folder", chemin(u"dossier.vcf"_s), "C'est un dossier, pas un fichier.", false},
        {"NotAFolderInThePath", chemin(u"sans-droits.vcf/contacts.vcf"_s),
         "Un élément du chemin n'est pas un dossier.", false},
        // The super-user reads it all the same.
        {"NoReadPermission", chemin(u"sans-droits.vcf"_s), "L'accès est refusé.", true},
    };
    for (const auto& c : cas) {
        if (c.saufSuperUtilisateur && ::geteuid() == 0)
            continue;
        const cyc::LectureEntiere lecture = LitFichierEntier(c.chemin, 1024);
        EXPECT_FALSE(lecture.lue()) << c.nom;
        EXPECT_TRUE(lecture.octets.isEmpty()) << c.nom;
        EXPECT_EQ(RaisonSysteme(lecture.erreur, AccesFichier::Lecture), QString::fromUtf8(c.raison)) << c.nom;
    }
}

TEST_F(LectureFichier, ReadsEveryByteAndRefusesWhatIsTooLarge)
{
    const QByteArray octets("Anne;01/02/1990\r\n\0\xFF", 19);
    ecritOctets(chemin(u"a.csv"_s), octets);
    const cyc::LectureEntiere lecture = LitFichierEntier(chemin(u"a.csv"_s), octets.size());
    EXPECT_TRUE(lecture.lue());
    EXPECT_EQ(lecture.octets, octets);

    const cyc::LectureEntiere tropGros = LitFichierEntier(chemin(u"a.csv"_s), octets.size() - 1);
    EXPECT_TRUE(tropGros.tropGros);
    EXPECT_EQ(tropGros.erreur, 0);
    EXPECT_TRUE(tropGros.octets.isEmpty());

    ecritOctets(chemin(u"vide.csv"_s), {});
    EXPECT_TRUE(LitFichierEntier(chemin(u"vide.csv"_s), 10).lue());
}

// A list piped from another command: its size is unknown until its end.
TEST_F(LectureFichier, ReadsAPipeToItsEnd)
{
    const QByteArray nom = QFile::encodeName(chemin(u"tube"_s));
    ASSERT_EQ(::mkfifo(nom.constData(), 0600), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        const int fd = ::open(nom.constData(), O_WRONLY);
        const char texte[] = "Paul;01/02/1990\n";
        const bool ok = fd >= 0 && ::write(fd, texte, sizeof texte - 1) == sizeof texte - 1;
        ::_exit(ok ? 0 : 1);
    }
    const cyc::LectureEntiere lecture = LitFichierEntier(chemin(u"tube"_s), 1024);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    EXPECT_TRUE(lecture.lue()) << lecture.erreur;
    EXPECT_EQ(lecture.octets, "Paul;01/02/1990\n");
}

TEST(ErreurSysteme, FrenchWordsForReadersAndWriters)
{
    const struct
    {
        int numero;
        AccesFichier acces;
        const char* raison;
    } cas[] = {
        // A writer creates the file: what is missing is its folder.
        {ENOENT, AccesFichier::Ecriture, "Le dossier n'existe pas."},
        {ENOENT, AccesFichier::Lecture, "Le fichier n'existe pas."},
        {EISDIR, AccesFichier::Ecriture, "Un dossier porte ce nom."},
        {EISDIR, AccesFichier::Lecture, "C'est un dossier, pas un fichier."},
        {ENOSPC, AccesFichier::Ecriture, "Le disque est plein."},
        {EACCES, AccesFichier::Lecture, "L'accès est refusé."},
        {EIO, AccesFichier::Lecture, "Erreur d'entrée-sortie sur le disque."},
        {EMFILE, AccesFichier::Lecture, "Trop de fichiers sont ouverts."},
        // The rest by the system's name of the error, never its English sentence.
        {EPROTO, AccesFichier::Lecture, "Erreur du système (EPROTO)."},
        {0, AccesFichier::Lecture, "Erreur inconnue."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RaisonSysteme(c.numero, c.acces), QString::fromUtf8(c.raison)) << c.numero;
}

} // namespace
} // namespace cyc::test
