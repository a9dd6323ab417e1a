// daruvel-cli: the app's search, filters and ranking from a terminal.

#include "cli/alerts_command.hpp"
#include "cli/cli_arguments.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/favorites_command.hpp"
#include "cli/feed_selection.hpp"
#include "cli/filter_options.hpp"
#include "cli/help_footer.hpp"
#include "cli/history_command.hpp"
#include "cli/local_database.hpp"
#include "cli/near_place.hpp"
#include "cli/option_checks.hpp"
#include "cli/parse_error_text.hpp"
#include "cli/route_command.hpp"
#include "cli/search_command.hpp"
#include "cli/settings_command.hpp"
#include "cli/stations_command.hpp"
#include "cli/terminal_style.hpp"
#include "cli/user_profile.hpp"
#include "cli/watch_command.hpp"
#include "model/coordinate.hpp"
#include "model/raw_value.hpp"
#include "model/version.hpp"
#include "names/overpass_client.hpp"
#include "storage/data_directory.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

namespace daruvel::cli {

namespace {

// Text options read after parsing, so that every bad value gets the same kind of message.
struct SearchTexts {
    std::optional<std::string> at;
    std::optional<std::string> near;
    std::optional<std::string> from;
    std::string fuel = std::string(rawValue(FuelType::gazole));
    std::string sort = std::string(rawValue(SortMode::price));
    FilterTexts filters;
};

std::optional<std::string> completeSearch(const SearchTexts& texts, SearchOptions& options)
{
    if (texts.at) {
        const auto center = parseCoordinate(*texts.at);
        if (!center) return "--at attend LAT,LON en degrés, par exemple 47.2184,-1.5536";
        options.center = *center;
    }
    if (texts.from) {
        options.from = parseCoordinate(*texts.from);
        if (!options.from) return "--from attend LAT,LON en degrés";
    }
    const auto fuel = fromRawValue(allFuelTypes, texts.fuel);
    if (!fuel)
        return "--fuel : carburant inconnu « " + texts.fuel +
               " » (gazole, sp95, e10, sp98, e85, gplc)";
    options.filters.fuel = *fuel;
    const auto sort = fromRawValue(allSortModes, texts.sort);
    if (!sort)
        return "--sort : tri inconnu « " + texts.sort + " » (price, distance, updated, fullTank)";
    options.filters.sort = *sort;
    return completeFilters(texts.filters, options.filters);
}

void addOutputOptions(CLI::App& command, OutputOptions& output)
{
    command.add_flag("--json", output.json, "Un document JSON au lieu du tableau");
    command.add_option("--limit", output.rowLimit, "Lignes du tableau (0 : toutes)")
        ->capture_default_str()
        ->check(within(rowLimitRange));
}

// The saved fuel, tank and consumption stand in for the flags a user left out.
void applySavedSettings(const UserSettings& settings, const CLI::App& command, SearchTexts& texts,
                        SearchOptions& options)
{
    if (command.count("--fuel") == 0) {
        texts.fuel = std::string(rawValue(settings.defaultFuel().value_or(FuelType::gazole)));
    }
    if (command.count("--tank") == 0) options.tankLiters = settings.tankLiters();
    if (command.count("--consumption") == 0) options.consumption = settings.consumption();
}

std::optional<FuelType> chosenFuel(const UserSettings& settings, const CLI::App& command,
                                   const std::string& fuelText)
{
    if (command.count("--fuel") == 0) return settings.defaultFuel().value_or(FuelType::gazole);
    return fromRawValue(allFuelTypes, fuelText);
}

}  // namespace

int run(int argc, char** argv)
{
    CLI::App app{
        "Daruvel : les carburants les moins chers autour d'un point, depuis le flux "
        "open data des prix.",
        "daruvel-cli"};
    app.require_subcommand(1);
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

    SearchOptions search;
    SearchTexts searchTexts;
    CLI::App* searchCommand = app.add_subcommand("search", "Stations autour d'un point, classées");
    searchCommand->footer(helpFooter(
        "  daruvel-cli --demo search --near nantes --fuel sp98 --sort distance --limit 5"));
    auto* at = searchCommand->add_option("--at", searchTexts.at, "Centre de la recherche LAT,LON");
    auto* near = searchCommand->add_option("--near", searchTexts.near,
                                           "Centre de la recherche : une ville, un code postal "
                                           "ou une adresse");
    at->excludes(near);
    searchCommand->add_option("--radius", search.filters.radiusKm, "Rayon en km")
        ->capture_default_str()
        ->check(within(radiusRange));
    searchCommand->add_option("--fuel", searchTexts.fuel, "Carburant (sinon celui des réglages)");
    searchCommand
        ->add_option("--sort", searchTexts.sort, "Tri : price, distance, updated, fullTank")
        ->capture_default_str();
    addFilterOptions(*searchCommand, search.filters, searchTexts.filters, "Ouvertes maintenant");
    searchCommand->add_option("--from", searchTexts.from,
                              "Votre position LAT,LON (distances et coût réel)");
    searchCommand
        ->add_option("--tank", search.tankLiters, "Réservoir en litres (sinon les réglages)")
        ->check(within(tankRange));
    searchCommand
        ->add_option("--consumption", search.consumption,
                     "Consommation en L/100 km (sinon les réglages)")
        ->check(within(consumptionRange));
    searchCommand->add_option("--now", search.now, "Instant de référence RFC 3339");
    searchCommand->add_flag("--offline", search.offline,
                            "Sans le flux : les prix enregistrés dans la base locale");
    addOutputOptions(*searchCommand, search.output);

    StationsOptions stations;
    std::string idsText;
    std::string stationsFuel;
    CLI::App* stationsCommand = app.add_subcommand("stations", "Stations par identifiant");
    stationsCommand->footer(
        helpFooter("  daruvel-cli stations --ids 44000001,44000002 --fuel e10"));
    stationsCommand->add_option("--ids", idsText, "Identifiants séparés par des virgules")
        ->required();
    stationsCommand->add_option("--fuel", stationsFuel, "Carburant (sinon celui des réglages)");
    stationsCommand->add_option("--now", stations.now, "Instant de référence RFC 3339");
    addOutputOptions(*stationsCommand, stations.output);

    CLI::App* favoritesCommand = app.add_subcommand("favorites", "Stations favorites de l'app");
    favoritesCommand->footer(
        helpFooter("  daruvel-cli favorites add 44000001\n  daruvel-cli favorites list"));
    favoritesCommand->require_subcommand(1);
    std::string favoritesFuel;
    std::optional<std::string> favoritesNow;
    OutputOptions favoritesOutput;
    CLI::App* favoritesList = favoritesCommand->add_subcommand(
        "list", "Prix actuels des favoris, du moins cher au plus cher");
    favoritesList->footer(helpFooter("  daruvel-cli favorites list --fuel gazole --json"));
    favoritesList->add_option("--fuel", favoritesFuel, "Carburant (sinon celui des réglages)");
    favoritesList->add_option("--now", favoritesNow, "Instant de référence RFC 3339");
    addOutputOptions(*favoritesList, favoritesOutput);
    std::int64_t favoriteId = 0;
    CLI::App* favoritesAdd = favoritesCommand->add_subcommand("add", "Ajouter une station");
    favoritesAdd->footer(helpFooter("  daruvel-cli favorites add 44000001"));
    favoritesAdd->add_option("ID", favoriteId, "Identifiant de la station")
        ->required()
        ->check(stationId());
    CLI::App* favoritesRemove = favoritesCommand->add_subcommand("remove", "Retirer une station");
    favoritesRemove->footer(helpFooter("  daruvel-cli favorites remove 44000001"));
    favoritesRemove->add_option("ID", favoriteId, "Identifiant de la station")
        ->required()
        ->check(stationId());

    CLI::App* settingsCommand = app.add_subcommand("settings", "Réglages de l'app");
    settingsCommand->footer(
        helpFooter("  daruvel-cli settings show\n  daruvel-cli settings set tank 60"));
    settingsCommand->require_subcommand(1);
    settingsCommand->add_subcommand("show", "Afficher les réglages")
        ->footer(helpFooter("  daruvel-cli settings show"));
    std::string settingName;
    std::string settingValue;
    CLI::App* settingsSet = settingsCommand->add_subcommand("set", "Changer un réglage");
    settingsSet->footer(
        helpFooter("  daruvel-cli settings set fuel e10\n"
                   "  daruvel-cli settings set consumption 5.8"));
    settingsSet->add_option("NAME", settingName, "fuel, tank ou consumption")->required();
    settingsSet->add_option("VALUE", settingValue, "La nouvelle valeur")->required();

    const HistoryCommands history(app);
    const AlertCommands alerts(app);
    const WatchCommand watch(app);
    RouteCommand route(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return usageError(parseErrorText(error, app.remaining()));
    }

    auto profile = UserProfile::open(configDir);
    if (!profile) return usageError(profile.error());
    if (const auto& damage = (*profile)->damageNotice())
        std::cerr << "daruvel-cli : " << *damage << '\n';
    const UserSettings& settings = (*profile)->settings();
    std::optional<std::filesystem::path> explicitDataDirectory;
    if (dataDir) explicitDataDirectory = *dataDir;
    LocalDatabase database(
        dataDirectory(explicitDataDirectory, DataEnvironment::fromProcess(), demo));
    if (history.parsed())
        return history.run(settings, database, terminalStyle(TerminalFacts::ofThisProcess(), quiet));
    if (alerts.parsed()) return alerts.run(database, (*profile)->filePath().parent_path());

    if (settingsCommand->parsed()) {
        return settingsSet->parsed() ? runSettingsSet(**profile, settingName, settingValue)
                                     : runSettingsShow(**profile);
    }
    if (favoritesAdd->parsed()) return runFavoritesAdd(**profile, favoriteId);
    if (favoritesRemove->parsed()) return runFavoritesRemove(**profile, favoriteId);

    if (searchCommand->parsed()) {
        if (!searchTexts.at && !searchTexts.near) return usageError("--at ou --near est requis");
        applySavedSettings(settings, *searchCommand, searchTexts, search);
        if (auto problem = completeSearch(searchTexts, search)) return usageError(*problem);
    } else if (route.parsed()) {
        if (auto problem = route.complete(settings)) return usageError(*problem);
    } else if (stationsCommand->parsed()) {
        const auto ids = parseIdList(idsText);
        if (!ids)
            return usageError("--ids attend des identifiants entiers séparés par des virgules");
        stations.ids = *ids;
        const auto fuel = chosenFuel(settings, *stationsCommand, stationsFuel);
        if (!fuel) return usageError("--fuel : carburant inconnu « " + stationsFuel + " »");
        stations.fuel = *fuel;
    }
    const auto listFuel = chosenFuel(settings, *favoritesList, favoritesFuel);
    if (favoritesList->parsed() && !listFuel)
        return usageError("--fuel : carburant inconnu « " + favoritesFuel + " »");

    const TerminalStyle terminal = terminalStyle(TerminalFacts::ofThisProcess(), quiet);
    search.output.terminal = stations.output.terminal = favoritesOutput.terminal = terminal;

    auto feed = FeedSelection::open(demo, feedUrl, std::chrono::seconds(timeoutSeconds));
    if (!feed) return usageError(feed.error());
    if (watch.parsed()) return watch.run(feed->api(), database);
    if (searchCommand->parsed()) {
        const char* overpassVariable = std::getenv(overpassUrlVariable);
        search.overpassUrl = overpassEndpoint(
            overpassVariable ? std::optional<std::string>(overpassVariable) : std::nullopt,
            feed->demoOverpassUrl(), settings.overpassUrl());
        if (searchTexts.near) {
            auto place = nearPlace(*searchTexts.near, *feed, settings);
            if (!place) return place.error();
            search.center = place->coordinate;
            search.place = std::move(place).value();
        }
        return runSearch(feed->api(), search, database);
    }
    if (route.parsed())
        return route.run(*feed, database, terminal, std::chrono::seconds(timeoutSeconds));
    if (stationsCommand->parsed()) return runStations(feed->api(), stations, database);
    return runFavoritesList(feed->api(), **profile, *listFuel, favoritesNow, favoritesOutput,
                            database);
}

}  // namespace daruvel::cli

int main(int argc, char** argv)
{
    return daruvel::cli::run(argc, argv);
}
