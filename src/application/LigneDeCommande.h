// The command line: --help and --version, and the exports and the import for
// scripts, run without any window and without a display. They use the same
// person and settings files as the windows and never write the settings file.
// An error gives one line in French on the error output, a non-zero exit
// status, and nothing written.
//
// Every command and every option is declared once, in the tables below: the
// reading of the arguments, the refusal of an option its command does not
// take and the text of --help are all made from them. A new command is one
// more entry in CommandesEnLigne() with the function that runs it; its texts
// are marked there for translation and translated when they are written.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace cyc {

class Contexte;

inline constexpr int SortieErreurUsage = 2; // bad option, name, month...
inline constexpr int SortieErreur = 1;      // unreadable input, unwritable output...
// --synchronise would remove more persons than it removes unasked, and
// --accepte-retraits was not given: nothing was removed.
inline constexpr int SortieRetraitsAAccepter = 3;

// The one line of an error and the exit status it gives.
struct ErreurLigne
{
    int statut;
    QString message;
};

// The arguments read: each option given with its values in the order given
// (only an option a command takes several times has more than one).
class ArgumentsLus
{
public:
    bool contient(const QString& option) const { return valeurs_.count(option) != 0; }
    // The option's (first) value; empty when it is not given.
    QString valeur(const QString& option) const;
    // Every value of the option, in order.
    QStringList valeurs(const QString& option) const;
    // The options given, sorted by name: an option a command does not take
    // is refused by naming the first in that order.
    const std::map<QString, QStringList>& donnees() const { return valeurs_; }
    void ajoute(const QString& option, const QString& valeur) { valeurs_[option].append(valeur); }

private:
    std::map<QString, QStringList> valeurs_;
};

// An option, whatever the commands that take it.
struct OptionEnLigne
{
    QLatin1StringView nom = {};   // "--personne"
    const char* valeur = nullptr; // the name of its value in --help; none: it takes no value
    const char* aide = nullptr; // its text in --help, lines split by '\n'; none: its commands' texts tell it
};

// An option as one command takes it.
struct OptionPrise
{
    const OptionEnLigne* option = nullptr;
    bool exigee = false;  // the command does not run without it (nor with an empty value)
    bool repetee = false; // it may be given several times
};

// One of the values a command chooses among (the views of --image), with the
// options it takes besides those of its command.
struct ChoixEnLigne
{
    QLatin1StringView nom = {};
    std::vector<OptionPrise> options = {};
    const char* aide = nullptr;    // its text under its command's in --help
    const char* exemple = nullptr; // its line among the examples of --help
};

struct CommandeEnLigne
{
    QLatin1StringView nom = {};      // "--image"
    QLatin1StringView nomCourt = {}; // "-h"; empty when it has none
    const char* valeur = nullptr;    // as an option's
    const char* aide = nullptr;      // as an option's
    std::vector<OptionPrise> options = {};
    // When not empty, the command's value names one of them.
    std::vector<ChoixEnLigne> choix = {};
    const char* choixInconnu = nullptr; // the error of a value that names none of them
    const char* exemple = nullptr;      // its line among the examples; none for those with choices
    // Checked once the required options are there, before the options the
    // command does not take are refused; none: nothing more to check then.
    std::optional<ErreurLigne> (*verifie)(const ArgumentsLus&) = nullptr;
    // --help and --version print their text and end, whatever comes with
    // them; the others run on the files, one at a time.
    QString (*texte)() = nullptr;
    int (*execute)(Contexte&, const ArgumentsLus&) = nullptr;
};

// The commands in the order of --help, then the other options in that order.
std::span<const CommandeEnLigne> CommandesEnLigne();
std::span<const OptionEnLigne* const> OptionsEnLigne();

// What the arguments ask for, read and checked against the tables: the
// command to run with its arguments, or the error that stops the run.
struct DemandeEnLigne
{
    const CommandeEnLigne* commande;
    ArgumentsLus arguments;
};
std::variant<DemandeEnLigne, ErreurLigne> LitArguments(const QStringList& arguments);

// True when an argument is a long option ("--...") or -h or -v (--help and
// --version): the command line then runs instead of the windows.
bool DemandeLigneDeCommande(int argc, char** argv);

// Runs the command given by the program's arguments (at least one) and
// returns the exit status. The files are found beside the executable or in
// the user's data folder, as the windows find them.
int ExecuteLigneDeCommande(int argc, char** argv);

// A window asked for without a graphical session: says so on the error
// output, in the language of the settings, and returns the exit status.
int TermineSansSession();

// The text of --help.
QString TexteAide();
QString TexteVersion();

} // namespace cyc
