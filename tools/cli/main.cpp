// daruvel-cli: the app's search, filters and ranking from a terminal.

#include "cli/alerts_command.hpp"
#include "cli/cli_arguments.hpp"
#include "cli/command_support.hpp"
#include "cli/favorites_command.hpp"
#include "cli/feed_selection.hpp"
#include "cli/help_footer.hpp"
#include "cli/history_command.hpp"
#include "cli/local_database.hpp"
#include "cli/option_checks.hpp"
#include "cli/parse_error_text.hpp"
#include "cli/route_command.hpp"
#include "cli/search_command.hpp"
#include "cli/settings_command.hpp"
#include "cli/stations_command.hpp"
#include "cli/terminal_style.hpp"
#include "cli/user_profile.hpp"
#include "cli/watch_command.hpp"
#include "model/version.hpp"
#include "storage/data_directory.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

namespace daruvel::cli {

// Declares the options and commands, parses, then runs the one command chosen. The order matters:
// commands that work without the feed return before it is opened, and the options of search,
// route, stations and the favorites list are completed first, so a bad one is reported without
// touching the feed.
int run(int argc, char** argv)
{
    CLI::App app{
        "Daruvel : les carburants les moins chers autour d'un point, depuis le flux "
        "open data des prix.",
        "daruvel-cli"};
    // Exactly one command is needed; the last return below relies on it.
    app.require_subcommand(1);
    // Lets global options follow the command, as in `search --near nantes --demo`. Subcommands
    // inherit this when created, so it comes before they are registered.
    app.fallthrough();
    app.set_version_flag("--version", std::string("daruvel-cli ") + projectVersion,
                         "Afficher la version et quitter");
    app.footer(
        helpFooter("  daruvel-cli --demo search --near nantes\n"
                   "  daruvel-cli search --at 47.2184,-1.5536 --fuel e10 --json"));

    bool demo = false;
    std::optional<std::string> feedUrl;
    std::optional<std::string> configDir;
    app.add_flag("--demo", demo, "Flux de démonstration local (prix synthétiques)");
    app.add_option("--feed-url", feedUrl,
                   "Adresse du flux (sinon DARUVEL_FEED_URL, sinon le portail)");
    // The default shown in the help is read from TransportOptions, so the two cannot drift apart.
    std::int64_t timeoutSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(TransportOptions{}.timeout).count();
    app.add_option("--timeout", timeoutSeconds,
                   "Secondes sans données avant d'abandonner une requête au flux ; une "
                   "recherche entière s'arrête après trois fois ce temps")
        ->capture_default_str()
        ->check(within(timeoutRange));
    app.add_option("--config-dir", configDir,
                   "Dossier des réglages de l'app (sinon DARUVEL_CONFIG_DIR, sinon XDG)");
    std::optional<std::string> dataDir;
    app.add_option("--data-dir", dataDir,
                   "Dossier de la base locale des prix (sinon DARUVEL_DATA_DIR, sinon XDG)");
    bool quiet = false;
    app.add_flag("-q,--quiet", quiet, "Pas de ligne de progression sur stderr");

    // Registered before the parse and kept alive through it, because CLI11 writes into variables
    // bound to the options. Those left non-const are changed again by complete.
    SearchCommand search(app);
    StationsCommand stations(app);
    FavoritesCommands favorites(app);
    const SettingsCommands settingsCommands(app);
    const HistoryCommands history(app);
    const AlertCommands alerts(app);
    const WatchCommand watch(app);
    RouteCommand route(app);

    // CLI::Success derives from CLI::ParseError, so it must be caught first; otherwise --help and
    // --version would end as usage errors.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return usageError(parseErrorText(error, app.remaining()));
    }

    auto profile = UserProfile::open(configDir);
    if (!profile) return usageError(profile.error());
    // Damaged settings are only announced: the command goes on with what the profile holds.
    if (const auto& damage = (*profile)->damageNotice())
        std::cerr << "daruvel-cli : " << *damage << '\n';
    const UserSettings& settings = (*profile)->settings();
    std::optional<std::filesystem::path> explicitDataDirectory;
    if (dataDir) explicitDataDirectory = *dataDir;
    LocalDatabase database(
        dataDirectory(explicitDataDirectory, DataEnvironment::fromProcess(), demo));
    const TerminalStyle terminal = terminalStyle(TerminalFacts::ofThisProcess(), quiet);
    // None of the commands from here to the favorites changes is given the feed, so a bad feed
    // address cannot stop them.
    if (history.parsed()) return history.run(settings, database, terminal);
    if (alerts.parsed()) return alerts.run(database, (*profile)->filePath().parent_path());
    if (settingsCommands.parsed()) return settingsCommands.run(**profile);
    // Favorites splits in two: changes to the saved list end here, while the listing needs the
    // feed and goes on.
    if (favorites.parsed() && !favorites.asksFeed()) return favorites.runChange(**profile);

    // At most one branch applies, and watch passes through with no problem set because it has
    // nothing to complete.
    std::optional<std::string> problem;
    if (search.parsed())
        problem = search.complete(settings);
    else if (route.parsed())
        problem = route.complete(settings);
    else if (stations.parsed())
        problem = stations.complete(settings);
    else if (favorites.parsed())
        problem = favorites.complete(settings);
    if (problem) return usageError(*problem);

    auto feed = FeedSelection::open(demo, feedUrl, std::chrono::seconds(timeoutSeconds));
    if (!feed) return usageError(feed.error());
    if (watch.parsed()) return watch.run(feed->api(), database);
    if (search.parsed()) return search.run(*feed, settings, database, terminal);
    if (route.parsed())
        return route.run(*feed, database, terminal, std::chrono::seconds(timeoutSeconds));
    if (stations.parsed()) return stations.run(feed->api(), database, terminal);
    // Only the favorites list is left: one command is required and the others have returned above.
    return favorites.runList(feed->api(), **profile, database, terminal);
}

}  // namespace daruvel::cli

int main(int argc, char** argv)
{
    return daruvel::cli::run(argc, argv);
}
