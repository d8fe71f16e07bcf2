// The command line's table walked whole: each command runs with the options
// it declares and refuses every other one with the one message of a misplaced
// option; an option it takes once is refused twice; a required option is
// asked for; --help lists every command, choice and option with an example.
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "application/LigneDeCommande.h"

namespace cyc::test {
namespace {

using namespace Qt::StringLiterals;

// Any value passes the reading of the arguments but a picture's file name.
QStringList Donnee(const OptionEnLigne& option)
{
    // An option without a value is its name alone; the others get a value as a second argument.
    if (!option.valeur)
        return {option.nom};
    return {option.nom, option.nom == "--sortie"_L1 ? u"image.png"_s : u"x"_s};
}

std::vector<OptionPrise> Prises(const CommandeEnLigne& commande, const ChoixEnLigne* choix)
{
    // Works on a copy, so adding the choice's options leaves the command's entry in the table as
    // it was. Without a choice the command's own options are the whole list.
    std::vector<OptionPrise> prises = commande.options;
    if (choix)
        prises.insert(prises.end(), choix->options.begin(), choix->options.end());
    return prises;
}

// The command with its choice and its required options: what runs it.
QStringList Appel(const CommandeEnLigne& commande, const ChoixEnLigne* choix,
                  const OptionEnLigne* sauf = nullptr)
{
    // The shortest call that should be accepted: name, value, then required options. A choice C of
    // command X requiring option O gives X C O x. Passing O as sauf leaves it out, for the tests
    // that add it themselves or want it missing.
    QStringList arguments{commande.nom};
    if (commande.valeur)
        arguments.append(choix ? QString(choix->nom) : u"contacts.vcf"_s);
    for (const OptionPrise& prise : Prises(commande, choix))
        if (prise.exigee && prise.option != sauf)
            arguments += Donnee(*prise.option);
    return arguments;
}

// Every command that runs on the files, once per choice it has.
std::vector<std::pair<const CommandeEnLigne*, const ChoixEnLigne*>> Appels()
{
    // The pairs hold the addresses of the table's own entries, which lets AttendCommande compare
    // commands by identity.
    std::vector<std::pair<const CommandeEnLigne*, const ChoixEnLigne*>> appels;
    for (const CommandeEnLigne& commande : CommandesEnLigne()) {
        if (!commande.execute)
            continue;
        // A command without choices comes once with a null choice; one with two choices comes
        // twice and never alone.
        if (commande.choix.empty())
            appels.emplace_back(&commande, nullptr);
        for (const ChoixEnLigne& choix : commande.choix)
            appels.emplace_back(&commande, &choix);
    }
    return appels;
}

QString Nom(const CommandeEnLigne& commande, const ChoixEnLigne* choix)
{
    return choix ? commande.nom + u' ' + choix->nom : QString(commande.nom);
}

void AttendErreur(const QStringList& arguments, const QString& message)
{
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const auto lecture = LitArguments(arguments);
    // Fatal, because std::get on the other alternative would throw. The message is then compared
    // whole, so a call refused for another reason does not pass.
    ASSERT_TRUE(std::holds_alternative<ErreurLigne>(lecture));
    EXPECT_EQ(std::get<ErreurLigne>(lecture).statut, SortieErreurUsage);
    EXPECT_EQ(std::get<ErreurLigne>(lecture).message, message);
}

void AttendCommande(const QStringList& arguments, const CommandeEnLigne& commande)
{
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const auto lecture = LitArguments(arguments);
    if (std::holds_alternative<ErreurLigne>(lecture))
        FAIL() << std::get<ErreurLigne>(lecture).message.toStdString();
    // Compares addresses: the request must point to the table's entry itself, not to an equal
    // copy.
    EXPECT_EQ(std::get<DemandeEnLigne>(lecture).commande, &commande);
}

TEST(TableCommandes, EachCommandTakesItsOptionsAndRefusesTheOthers)
{
    for (const auto& [commande, choix] : Appels()) {
        SCOPED_TRACE(Nom(*commande, choix).toStdString());
        const QStringList appel = Appel(*commande, choix);
        AttendCommande(appel, *commande);
        const std::vector<OptionPrise> prises = Prises(*commande, choix);
        for (const OptionEnLigne* option : OptionsEnLigne()) {
            // The call already has its required options; giving one again would test repetition,
            // which the next test does.
            if (appel.contains(QString(option->nom)))
                continue;
            const bool prise = std::any_of(prises.begin(), prises.end(),
                                           [option](const OptionPrise& p) { return p.option == option; });
            // Options are added one at a time to the shortest call, so a failure comes from that
            // option and not from a combination.
            if (prise)
                AttendCommande(appel + Donnee(*option), *commande);
            else
                AttendErreur(appel + Donnee(*option),
                             u"L'option %1 ne s'emploie pas avec %2."_s.arg(option->nom, commande->nom));
        }
    }
}

TEST(TableCommandes, AnOptionComesTwiceOnlyWhereItRepeatsAndARequiredOneIsAskedFor)
{
    for (const auto& [commande, choix] : Appels()) {
        SCOPED_TRACE(Nom(*commande, choix).toStdString());
        for (const OptionPrise& prise : Prises(*commande, choix)) {
            const OptionEnLigne& option = *prise.option;
            // The option is first left out of the call, so that it comes exactly twice; a required
            // one would otherwise be there three times.
            QStringList deuxFois = Appel(*commande, choix, &option) + Donnee(option) + Donnee(option);
            if (prise.repetee)
                AttendCommande(deuxFois, *commande);
            else
                AttendErreur(deuxFois, u"L'option %1 est donnée deux fois."_s.arg(option.nom));
            // The same call without the option must be refused by naming it.
            if (prise.exigee)
                AttendErreur(Appel(*commande, choix, &option),
                             u"La commande %1 demande l'option %2."_s.arg(commande->nom, option.nom));
        }
    }
}

TEST(TableCommandes, TheHelpListsEveryCommandChoiceAndOptionAndShowsEachCommand)
{
    const QString aide = TexteAide();
    ASSERT_TRUE(aide.startsWith(u"Utilisation : "_s));
    // Keeps the text after the heading up to the first blank line, so a mention elsewhere in the
    // help does not count as an example.
    const QString exemples = aide.section(u"Exemples :\n"_s, 1).section(u"\n\n"_s, 0, 0);
    const auto ligne = [&aide](const QString& debut) {
        // Without the multiline option ^ matches at the very start of the text, hence the newline
        // as second possibility. The escape makes characters such as a dot or a bracket in a name
        // count as themselves.
        return aide.contains(QRegularExpression(u"(^|\n)"_s + QRegularExpression::escape(debut)));
    };
    for (const CommandeEnLigne& commande : CommandesEnLigne()) {
        SCOPED_TRACE(commande.nom.data());
        // A command with a short name is listed as the short name, a comma and the long name;
        // otherwise the long name follows the two spaces directly.
        EXPECT_TRUE(ligne(u"  "_s + (commande.nomCourt.isEmpty() ? QString() : commande.nomCourt + u", "_s) +
                          commande.nom));
        for (const ChoixEnLigne& choix : commande.choix) {
            EXPECT_TRUE(ligne(QString(31, u' ') + choix.nom + u' ')) << choix.nom.data();
            // The space after the name keeps a longer name from passing for a shorter one, as
            // --jours-critiques would for --jours.
            EXPECT_TRUE(exemples.contains(u"  cyclorelle "_s + commande.nom + u' ' + choix.nom + u' '));
        }
        if (commande.execute && commande.choix.empty()) {
            EXPECT_TRUE(exemples.contains(u"  cyclorelle "_s + commande.nom + u' '));
        }
    }
    // An option without a line of its own is told by a command taking it.
    for (const OptionEnLigne* option : OptionsEnLigne()) {
        SCOPED_TRACE(option->nom.data());
        if (option->aide) {
            EXPECT_TRUE(ligne(u"  "_s + option->nom + u' '));
        } else {
            // Looks in the part before the options' heading, where the commands are described.
            EXPECT_TRUE(aide.section(u"Options :\n"_s, 0, 0).contains(option->nom));
        }
    }
}

} // namespace
} // namespace cyc::test
