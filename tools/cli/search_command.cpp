/*
 * Searches for stations around a point and prints them ranked. The constructor binds options to
 * members, complete turns the parsed texts into a centre, fuel, sort and filters, and run finds
 * the --near place, then passes a copy of the options to searchAndPrint. That function reads the
 * local database when offline, and otherwise fetches, stores and names the stations; one report
 * callable serves both paths. complete must succeed before run.
 */
#include "cli/search_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "cli/near_place.hpp"
#include "cli/option_checks.hpp"
#include "cli/saved_settings_options.hpp"
#include "model/raw_value.hpp"
#include "names/area_names.hpp"
#include "names/overpass_client.hpp"
#include "net/curl_transport.hpp"
#include "net/url_policy.hpp"

#include <cstdlib>
#include <iostream>

namespace daruvel::cli {

namespace {

// A search waits this long at most for the names of its area.
constexpr std::chrono::seconds namesTimeout{5};
constexpr std::chrono::seconds namesDeadline{10};

std::optional<OverpassClient> namesClient(const std::string& endpoint)
{
    // An empty or refused address gives no client rather than an error: the caller then passes a
    // null pointer and the search goes on.
    if (endpoint.empty() || urlRefusal(endpoint)) return std::nullopt;
    return OverpassClient(endpoint, std::make_shared<CurlTransport>(TransportOptions{
                                        .timeout = namesTimeout, .deadline = namesDeadline}));
}

int searchAndPrint(const FuelAPI& api, const SearchOptions& options, LocalDatabase& database)
{
    // Settled once and captured, so a report built after a slow fetch still uses the instant fixed
    // at the start.
    const std::optional<Timestamp> now = commandNow(options.now);
    if (!now) return exitUsage;

    const auto report = [&](const std::vector<Station>& stations) {
        return searchReport(RankingInput{.stations = stations,
                                         .filters = options.filters,
                                         .searchCenter = options.center,
                                         .referenceLocation = options.from,
                                         .tankLiters = options.tankLiters,
                                         .consumption = options.consumption,
                                         .now = *now},
                            options.place);
    };
    const GeoBox nameArea = nameAreaOf(options.center, options.filters.radiusKm);
    // Shared by --offline and, as the last argument, by fetchAndPrint. It passes no Overpass
    // client when naming, unlike the fetch below.
    const auto stored = [&] {
        auto area = database.area(options.center, options.filters.radiusKm);
        if (area) database.name(area->stations, nameArea, nullptr);
        return area;
    };
    // This branch returns before fetchAndPrint, so the feed isn't queried; an area absent from the
    // database is a failure, not an empty list.
    if (options.offline) {
        if (const auto area = stored()) return printStored(*area, report, options.output);
        std::cerr << "Aucune station enregistrée dans la base locale autour de ce point.\n";
        return exitFeedFailure;
    }
    return fetchAndPrint(
        [&](FeedObserver* progress) {
            // The centre and radius go with the stations to be kept, the same two values that
            // database.area is asked for above.
            auto fetched = database.kept(
                api.fetchStations(options.query(), {}, progress),
                StoredSearch{options.center, options.filters.radiusKm,
                             options.place ? std::optional(options.place->label) : std::nullopt,
                             {}});
            // Only a successful fetch has stations to name; a failure is returned as it is.
            if (fetched) {
                // The client lives in this block, long enough for the call that borrows its
                // address.
                const auto client = namesClient(options.overpassUrl);
                database.name(fetched.value(), nameArea, client ? &*client : nullptr);
            }
            return fetched;
        },
        report, options.output, stored);
}

}  // namespace

SearchCommand::SearchCommand(CLI::App& app)
{
    command_ = app.add_subcommand("search", "Stations autour d'un point, classées");
    command_->footer(helpFooter(
        "  daruvel-cli --demo search --near nantes --fuel sp98 --sort distance --limit 5"));
    auto* at = command_->add_option("--at", atText_, "Centre de la recherche LAT,LON");
    auto* near = command_->add_option("--near", nearText_,
                                      "Centre de la recherche : une ville, un code postal "
                                      "ou une adresse");
    // CLI11 refuses the two together and complete refuses the absence of both, so exactly one is
    // set by the time run starts.
    at->excludes(near);
    command_->add_option("--radius", options_.filters.radiusKm, "Rayon en km")
        ->capture_default_str()
        ->check(within(radiusRange));
    addFuelOption(*command_, fuelText_);
    command_->add_option("--sort", sortText_, "Tri : price, distance, updated, fullTank")
        ->capture_default_str();
    addFilterOptions(*command_, options_.filters, filterTexts_, "Ouvertes maintenant");
    command_->add_option("--from", fromText_, "Votre position LAT,LON (distances et coût réel)");
    addVehicleOptions(*command_, options_.tankLiters, options_.consumption);
    command_->add_option("--now", options_.now, "Instant de référence RFC 3339");
    command_->add_flag("--offline", options_.offline,
                       "Sans le flux : les prix enregistrés dans la base locale");
    addOutputOptions(*command_, options_.output);
}

std::optional<std::string> SearchCommand::complete(const UserSettings& settings)
{
    if (!atText_ && !nearText_) return "--at ou --near est requis";
    completeVehicle(settings, *command_, options_.tankLiters, options_.consumption);
    // With --near the centre isn't set here, because finding the place may take an address search;
    // run fills it in.
    if (atText_) {
        const auto center = parseCoordinate(*atText_);
        if (!center) return "--at attend LAT,LON en degrés, par exemple 47.2184,-1.5536";
        options_.center = *center;
    }
    if (fromText_) {
        // The position stays empty when --from is left out; a text that is given but unreadable is
        // an error, so it isn't silently ignored.
        options_.from = parseCoordinate(*fromText_);
        if (!options_.from) return "--from attend LAT,LON en degrés";
    }
    auto fuel = chosenFuel(settings, *command_, fuelText_);
    if (!fuel) return std::move(fuel).error();
    options_.filters.fuel = *fuel;
    const auto sort = fromRawValue(allSortModes, sortText_);
    if (!sort)
        return "--sort : tri inconnu « " + sortText_ + " » (price, distance, updated, fullTank)";
    options_.filters.sort = *sort;
    // The last check, so its result is the answer: a problem, or nothing when the arguments are
    // complete.
    return completeFilters(filterTexts_, options_.filters);
}

int SearchCommand::run(const FeedSelection& feed, const UserSettings& settings,
                       LocalDatabase& database, const TerminalStyle& terminal) const
{
    // run is const, so the terminal, address and place go into a copy, and options_ stays as
    // complete left it.
    SearchOptions options = options_;
    options.output.terminal = terminal;
    const char* overpassVariable = std::getenv(overpassUrlVariable);
    options.overpassUrl = overpassEndpoint(
        overpassVariable ? std::optional<std::string>(overpassVariable) : std::nullopt,
        feed.demoOverpassUrl(), settings.overpassUrl());
    if (nearText_) {
        auto place = nearPlace(*nearText_, feed, settings);
        // nearPlace has already said why on stderr, and its error is the exit status itself.
        if (!place) return place.error();
        // The coordinate is copied out before the next line moves the place away.
        options.center = place->coordinate;
        options.place = std::move(place).value();
    }
    return searchAndPrint(feed.api(), options, database);
}

}  // namespace daruvel::cli
