/*
 * Lists the stations along a trip in three phases that must run in order. The constructor binds
 * options to members, complete turns the parsed texts into ends, fuel, filters and vehicle
 * figures, and run plans the route, fetches and stores its stations and has routeReport lay them
 * out for printing. run dereferences from_ and to_ unchecked, so it needs a prior complete that
 * returned no problem.
 */
#include "cli/route_command.hpp"

#include "cli/cli_arguments.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/filter_options.hpp"
#include "cli/help_footer.hpp"
#include "cli/option_checks.hpp"
#include "cli/saved_settings_options.hpp"
#include "model/coordinate.hpp"
#include "model/french_format.hpp"
#include "places/place_index.hpp"
#include "route/routing_request.hpp"
#include "route/trip_search.hpp"

#include <cstdlib>

namespace daruvel::cli {

namespace {

constexpr NumberRange corridorRange{1, 20, false, "km"};

// --routing-url, else DARUVEL_ROUTING_URL, else the demo's stand-in, else the app's setting,
// else the Géoplateforme; an empty address means no routing service.
std::string routingUrl(const std::optional<std::string>& option, const FeedSelection& feed,
                       const std::optional<std::string>& saved)
{
    // Each source is tested for presence, not content: a DARUVEL_ROUTING_URL set to nothing is
    // returned as an empty address, and the demo and saved ones are not looked at.
    if (option) return *option;
    if (const char* value = std::getenv("DARUVEL_ROUTING_URL")) return value;
    if (auto demo = feed.demoRoutingUrl()) return *demo;
    return saved.value_or(std::string(geoplateformeRoutingUrl));
}

}  // namespace

RouteCommand::RouteCommand(CLI::App& app)
{
    // CLI11 keeps references to the members bound below and writes them while parsing, so the
    // object must stay where it was built until then.
    command_ = app.add_subcommand("route", "Stations sur un trajet, détour compris");
    command_->footer(
        helpFooter("  daruvel-cli --demo route --from paris --to lyon --corridor 10\n"
                   "  daruvel-cli route --from 48.8566,2.3522 --to 45.7640,4.8357 --json"));
    command_->add_option("--from", fromText_, "Départ : LAT,LON, une ville ou un code postal")
        ->required();
    command_->add_option("--to", toText_, "Arrivée : LAT,LON, une ville ou un code postal")
        ->required();
    command_->add_option("--corridor", corridorKm_, "Écart maximal à la route, en km")
        ->capture_default_str()
        ->check(within(corridorRange));
    addFuelOption(*command_, fuelText_);
    addFilterOptions(*command_, options_.filters, filterTexts_,
                     "Ouvertes à l'heure de passage estimée");
    addVehicleOptions(*command_, options_.tankLiters, options_.consumption);
    command_->add_option("--routing-url", routingUrl_,
                         "Service d'itinéraire, Géoplateforme ou OSRM (sinon DARUVEL_ROUTING_URL, "
                         "sinon les réglages, sinon la Géoplateforme ; vide : ligne droite)");
    command_->add_option("--now", options_.now, "Heure de départ RFC 3339");
    addOutputOptions(*command_, options_.output);
}

std::optional<RouteCommand::End> RouteCommand::endOf(const std::string& text)
{
    // Coordinates are tried first, so "48.8566,2.3522" doesn't reach the town index and is named
    // by its own formatted text.
    if (const auto coordinate = parseCoordinate(text))
        return End{*coordinate, formatCoordinate(*coordinate)};
    // One suggestion is asked for and taken as the match. Only the bundled index is used here,
    // with no address search as there is for --near.
    const auto places = PlaceIndex::bundled().suggestions(text, 1);
    if (places.empty()) return std::nullopt;
    return End{places.front().coordinate, places.front().title};
}

std::optional<std::string> RouteCommand::complete(const UserSettings& settings)
{
    // Checks stop at the first problem, so one is reported at a time, in this order: departure,
    // arrival, fuel, filters.
    from_ = endOf(fromText_);
    if (!from_) return "--from : lieu introuvable « " + fromText_ + " »";
    to_ = endOf(toText_);
    if (!to_) return "--to : lieu introuvable « " + toText_ + " »";
    auto fuel = chosenFuel(settings, *command_, fuelText_);
    if (!fuel) return std::move(fuel).error();
    options_.filters.fuel = *fuel;
    if (auto problem = completeFilters(filterTexts_, options_.filters)) return problem;
    completeVehicle(settings, *command_, options_.tankLiters, options_.consumption);
    // Kept as a member because run isn't given the settings.
    savedRoutingUrl_ = settings.routingUrl();
    return std::nullopt;
}

int RouteCommand::run(const FeedSelection& feed, LocalDatabase& database,
                      const TerminalStyle& terminal, std::chrono::seconds timeout) const
{
    // One instant serves both as the departure for the ranking and as the report's now, so the two
    // agree.
    const std::optional<Timestamp> departure = commandNow(options_.now);
    if (!departure) return exitUsage;

    const TripSearch search(feed.api(), timeout);
    const TripRequest request{from_->coordinate, to_->coordinate, corridorKm_,
                              routingUrl(routingUrl_, feed, savedRoutingUrl_)};
    // A refused address is a bad argument here, like any other.
    const auto plan = search.plan(request, {}, RefusedRoutingAddress::noPlan);
    // An unwritable corridor gets its own message because the routing address isn't the cause;
    // other problems are told as a refused address, with the reason.
    if (!plan) {
        if (plan.error().kind == TripProblem::Kind::unwritableCorridor)
            return usageError("trajet impossible à écrire dans une requête au flux");
        return usageError("adresse du service d'itinéraire refusée (" + request.routingUrl +
                          ") : " + plan.error().reason);
    }
    // Refers into plan, which must therefore live until fetchAndPrint returns.
    const PlannedRoute& planned = plan->planned;

    // run is const and the terminal style is known only now, so a copy of the output options
    // receives it.
    OutputOptions output = options_.output;
    output.terminal = terminal;
    // The first callable fetches along the plan and passes the result through database.kept; the
    // second ranks the stations and builds the report.
    return fetchAndPrint(
        [&](FeedObserver* progress) { return database.kept(search.stations(*plan, {}, progress)); },
        [&](const std::vector<Station>& stations) {
            // Local to this callable: routeReport copies the figures and keeps only the station
            // pointers, so the stops may go once it returns.
            const std::vector<RouteStop> stops =
                routeStops(planned.route, RouteRankingInput{.stations = stations,
                                                            .filters = options_.filters,
                                                            .corridorKm = corridorKm_,
                                                            .tankLiters = options_.tankLiters,
                                                            .consumption = options_.consumption,
                                                            .departure = *departure});
            return routeReport(stops,
                               Report::Trip{.from = from_->name,
                                            .to = to_->name,
                                            .lengthKm = planned.route.lengthKm,
                                            .duration = planned.route.duration,
                                            .corridorKm = corridorKm_,
                                            .straightLineReason = planned.straightLineReason},
                               options_.filters.fuel, *departure);
        },
        output);
}

}  // namespace daruvel::cli
