// daruvel-cli: the app's search, filters and ranking from a terminal.

#include "cli_arguments.hpp"
#include "command_support.hpp"
#include "exit_status.hpp"
#include "feed_selection.hpp"
#include "search_command.hpp"
#include "stations_command.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

namespace daruvel::cli {

namespace {

// Text options read after parsing, so that every bad value gets the same kind of message.
struct SearchTexts {
    std::string at;
    std::optional<std::string> from;
    std::string fuel = std::string(rawValue(FuelType::gazole));
    std::string sort = std::string(rawValue(SortMode::price));
    std::string road = std::string(rawValue(RoadType::all));
    bool anyAge = false;
    bool showShortages = false;
};

std::optional<std::string> completeSearch(const SearchTexts& texts, SearchOptions& options)
{
    const auto center = parseCoordinate(texts.at);
    if (!center) return "--at attend LAT,LON en degrés, par exemple 47.2184,-1.5536";
    options.center = *center;
    if (texts.from) {
        options.from = parseCoordinate(*texts.from);
        if (!options.from) return "--from attend LAT,LON en degrés";
    }
    const auto fuel = fuelTypeFromRawValue(texts.fuel);
    if (!fuel)
        return "--fuel : carburant inconnu « " + texts.fuel +
               " » (gazole, sp95, e10, sp98, e85, gplc)";
    options.filters.fuel = *fuel;
    const auto sort = sortModeFromRawValue(texts.sort);
    if (!sort)
        return "--sort : tri inconnu « " + texts.sort + " » (price, distance, updated, fullTank)";
    options.filters.sort = *sort;
    const auto road = roadTypeFromRawValue(texts.road);
    if (!road) return "--road : type de route inconnu « " + texts.road + " » (all, road, highway)";
    options.filters.roadType = *road;
    if (texts.anyAge) options.filters.maxAgeDays.reset();
    options.filters.hideShortages = !texts.showShortages;
    return std::nullopt;
}

void addOutputOptions(CLI::App& command, OutputOptions& output)
{
    command.add_flag("--json", output.json, "Un document JSON au lieu du tableau");
    command.add_option("--limit", output.rowLimit, "Lignes du tableau (0 : toutes)")
        ->capture_default_str();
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

    bool demo = false;
    std::optional<std::string> feedUrl;
    app.add_flag("--demo", demo, "Flux de démonstration local (prix synthétiques)");
    app.add_option("--feed-url", feedUrl,
                   "Adresse du flux (sinon DARUVEL_FEED_URL, sinon le portail)");

    SearchOptions search;
    SearchTexts searchTexts;
    CLI::App* searchCommand = app.add_subcommand("search", "Stations autour d'un point, classées");
    searchCommand->add_option("--at", searchTexts.at, "Centre de la recherche LAT,LON")->required();
    searchCommand->add_option("--radius", search.filters.radiusKm, "Rayon en km")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    searchCommand->add_option("--fuel", searchTexts.fuel, "Carburant")->capture_default_str();
    searchCommand
        ->add_option("--sort", searchTexts.sort, "Tri : price, distance, updated, fullTank")
        ->capture_default_str();
    searchCommand->add_option("--max-price", search.filters.maxPrice, "Prix maximum en €/L")
        ->check(CLI::PositiveNumber);
    auto* maxAge = searchCommand
                       ->add_option("--max-age-days", search.filters.maxAgeDays,
                                    "Âge maximum du prix en jours (3 par défaut)")
                       ->check(CLI::NonNegativeNumber);
    searchCommand->add_flag("--any-age", searchTexts.anyAge, "Prix de tout âge")->excludes(maxAge);
    searchCommand->add_flag("--show-shortages", searchTexts.showShortages,
                            "Garder les stations en rupture");
    searchCommand->add_flag("--open-now", search.filters.openNow, "Ouvertes maintenant");
    searchCommand->add_flag("--only-24h", search.filters.only24h, "Automate 24/24 seulement");
    searchCommand->add_option("--road", searchTexts.road, "Route : all, road, highway")
        ->capture_default_str();
    searchCommand->add_option("--service", search.filters.requiredServices,
                              "Service requis (répétable)");
    searchCommand->add_option("--from", searchTexts.from,
                              "Votre position LAT,LON (distances et coût réel)");
    searchCommand->add_option("--tank", search.tankLiters, "Réservoir en litres")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    searchCommand->add_option("--consumption", search.consumption, "Consommation en L/100 km")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    searchCommand->add_option("--now", search.now, "Instant de référence RFC 3339");
    addOutputOptions(*searchCommand, search.output);

    StationsOptions stations;
    std::string idsText;
    std::string stationsFuel = std::string(rawValue(FuelType::gazole));
    CLI::App* stationsCommand = app.add_subcommand("stations", "Stations par identifiant");
    stationsCommand->add_option("--ids", idsText, "Identifiants séparés par des virgules")
        ->required();
    stationsCommand->add_option("--fuel", stationsFuel, "Carburant")->capture_default_str();
    stationsCommand->add_option("--now", stations.now, "Instant de référence RFC 3339");
    addOutputOptions(*stationsCommand, stations.output);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return usageError(error.what());
    }

    if (searchCommand->parsed()) {
        if (auto problem = completeSearch(searchTexts, search)) return usageError(*problem);
    } else {
        const auto ids = parseIdList(idsText);
        if (!ids)
            return usageError("--ids attend des identifiants entiers séparés par des virgules");
        stations.ids = *ids;
        const auto fuel = fuelTypeFromRawValue(stationsFuel);
        if (!fuel) return usageError("--fuel : carburant inconnu « " + stationsFuel + " »");
        stations.fuel = *fuel;
    }

    auto feed = FeedSelection::configure(demo, feedUrl);
    if (!feed) return usageError(feed.error());
    return searchCommand->parsed() ? runSearch(search) : runStations(stations);
}

}  // namespace daruvel::cli

int main(int argc, char** argv)
{
    return daruvel::cli::run(argc, argv);
}
