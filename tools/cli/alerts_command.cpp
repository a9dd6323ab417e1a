/*
 * Declares the alerts subcommands, then carries out the one that was parsed. The parser writes
 * option values straight into the object's fields, so run may only be called after parsing. It
 * sends enable and disable to the timer, and the others to runList, runRemove or runAdd, which
 * open the alert database in the data directory. Text that may come from station data or places
 * goes through terminalSafe before it is printed.
 */
#include "cli/alerts_command.hpp"

#include "alerts/alert_database.hpp"
#include "alerts/alert_stations.hpp"
#include "alerts/alert_timer.hpp"
#include "cli/alert_json.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "cli/json_output.hpp"
#include "cli/local_database.hpp"
#include "cli/option_checks.hpp"
#include "cli/saved_settings_options.hpp"
#include "cli/terminal_text.hpp"
#include "model/coordinate.hpp"
#include "model/raw_value.hpp"
#include "places/place_index.hpp"

#include <iostream>
#include <optional>

namespace daruvel::cli {
namespace {

// Gives the help of these commands one shared failure text, so that the constructor only has to
// supply the examples.
std::string footer(std::string_view examples)
{
    return helpFooter(examples, "échec de la base ou de systemctl");
}

}  // namespace

// The options keep references to this object's fields, so the object has to stay where it is, and
// alive, until parsing is over; a copy would not receive the values. Several subcommands share a
// field, such as stationId_ or below_, which works because require_subcommand(1) lets just one of
// them through.
AlertCommands::AlertCommands(CLI::App& app)
{
    alerts_ = app.add_subcommand("alerts", "Alertes de prix (base locale)");
    alerts_->footer(
        footer("  daruvel-cli alerts add station 44000001 --fuel e10 --below 1.75\n"
               "  daruvel-cli alerts list\n  daruvel-cli alerts enable"));
    alerts_->require_subcommand(1);

    CLI::App* add = alerts_->add_subcommand("add", "Ajouter une alerte");
    add->require_subcommand(1);
    add->footer(footer("  daruvel-cli alerts add area --near nantes --radius 10 --fuel gazole "
                       "--below 1.65"));
    const auto addFuel = [this](CLI::App* command) {
        command->add_option("--fuel", fuel_, "Carburant : gazole, sp95, e10, sp98, e85, gplc")
            ->required();
        // The default shown in the help is read from maxAgeDays_ at this point, so the field's
        // initializer, 3, is the one place to change it.
        command
            ->add_option("--max-age-days", maxAgeDays_,
                         "Âge maximum d'un prix qui déclenche l'alerte, en jours")
            ->capture_default_str()
            ->check(within(maxAgeRange));
    };
    const auto addBelow = [this](CLI::App* command) {
        command->add_option("--below", below_, "Prix en €/L sous lequel l'alerte se déclenche")
            ->required()
            ->check(within(maxPriceRange));
    };

    // Takes addFuel by reference, which is valid because both lambdas are only called while the
    // constructor runs.
    const auto addStationId = [this, &addFuel](CLI::App* command) {
        command->add_option("ID", stationId_, "Identifiant de la station")
            ->required()
            ->check(stationId());
        addFuel(command);
    };

    addStation_ = add->add_subcommand("station", "Un carburant d'une station sous un prix");
    addStation_->footer(footer("  daruvel-cli alerts add station 44000001 --fuel e10 --below 1.75"));
    addStationId(addStation_);
    addBelow(addStation_);

    addArea_ = add->add_subcommand(
        "area", "La station la moins chère d'un rayon autour d'un lieu sous un prix");
    addArea_->footer(footer("  daruvel-cli alerts add area --at 47.2184,-1.5536 --radius 5 "
                            "--fuel sp98 --below 1.85"));
    auto* at = addArea_->add_option("--at", at_, "Centre LAT,LON");
    auto* near = addArea_->add_option("--near", near_, "Centre : une ville ou un code postal");
    // The parser refuses --at together with --near. Giving neither passes the parser and is caught
    // in runAdd.
    at->excludes(near);
    addArea_->add_option("--radius", radiusKm_, "Rayon en km")
        ->capture_default_str()
        ->check(within(radiusRange));
    addFuel(addArea_);
    addBelow(addArea_);

    addRestock_ = add->add_subcommand("restock", "La fin d'une rupture d'un carburant d'une station");
    addRestock_->footer(footer("  daruvel-cli alerts add restock 44000001 --fuel gazole"));
    addStationId(addRestock_);

    list_ = alerts_->add_subcommand("list", "Les alertes, leur numéro et leur état");
    list_->footer(footer("  daruvel-cli alerts list --json"));
    list_->add_flag("--json", json_, "Un document JSON au lieu des lignes");
    list_->add_option("--now", now_, "Instant de référence RFC 3339");

    remove_ = alerts_->add_subcommand("remove", "Supprimer une alerte");
    remove_->footer(footer("  daruvel-cli alerts remove 2"));
    remove_->add_option("N", number_, "Numéro de l'alerte (alerts list)")
        ->required()
        ->check(alertNumber());

    enable_ = alerts_->add_subcommand(
        "enable", "Vérifier les alertes toutes les 30 minutes (minuteur systemd)");
    enable_->footer(footer("  daruvel-cli alerts enable"));
    disable_ = alerts_->add_subcommand("disable", "Ne plus vérifier les alertes");
    disable_->footer(footer("  daruvel-cli alerts disable"));
}

int AlertCommands::run(LocalDatabase& local, const std::filesystem::path& configDirectory) const
{
    // Handled before the data directory is checked: the timer receives the directory as an
    // optional, so these two commands go ahead even when it is unknown, where the others stop with
    // a usage error.
    if (enable_->parsed() || disable_->parsed()) {
        const bool on = enable_->parsed();
        const AlertTimerOutcome outcome =
            switchAlertTimer(on, {local.directory(), configDirectory});
        if (!outcome.problem) {
            std::cout << (on ? "Alertes activées\n" : "Alertes désactivées\n");
            return exitOk;
        }
        // Switched for the next sessions but not right now is still what was asked: said, exit 0.
        std::cerr << *outcome.problem << '\n';
        // Compares the state reached with the state asked for, so it serves both commands: after
        // disable, a problem with enabled == false still gives exitOk, while enabled == true gives
        // exitSaveFailure.
        return outcome.enabled == on ? exitOk : exitSaveFailure;
    }
    const auto& directory = local.directory();
    if (!directory)
        return usageError("dossier de données inconnu : --data-dir, DARUVEL_DATA_DIR ou HOME");
    try {
        if (list_->parsed()) return runList(*directory);
        if (remove_->parsed()) return runRemove(*directory);
        // Neither list nor remove was parsed, and a subcommand is required, so this is add.
        return runAdd(*directory);
    } catch (const SqliteError& error) {
        std::cerr << "Base locale inutilisable : " << error.what() << '\n';
        return exitFeedFailure;
    }
}

// Builds the whole rule before opening the database, so a wrong fuel, coordinate or place ends
// with a usage error and leaves the database untouched.
int AlertCommands::runAdd(const std::filesystem::path& directory) const
{
    const auto fuel = fromRawValue(allFuelTypes, fuel_);
    if (!fuel) return usageError(unknownFuelProblem(fuel_));
    AlertRule rule;
    if (addStation_->parsed()) {
        rule = StationPriceRule{stationId_, *fuel, below_};
    } else if (addRestock_->parsed()) {
        rule = RestockRule{stationId_, *fuel};
    } else {
        // The centre starts empty and is filled by one of the branches below. The place name stays
        // absent with --at, and alertJson then writes it as null.
        AreaPriceRule area{{}, radiusKm_, std::nullopt, *fuel, below_};
        if (at_) {
            const auto center = parseCoordinate(*at_);
            if (!center) return usageError("--at attend LAT,LON en degrés, par exemple 47.2184,-1.5536");
            area.center = *center;
        } else if (near_) {
            // Asks for a single suggestion and takes it without a question, so an ambiguous name
            // resolves to the first match. The title of that match, not the text typed, is kept as
            // the place name.
            const auto places = PlaceIndex::bundled().suggestions(*near_, 1);
            if (places.empty()) return usageError("--near : lieu introuvable « " + *near_ + " »");
            area.center = places.front().coordinate;
            area.placeName = places.front().title;
        } else {
            return usageError("--at ou --near est requis");
        }
        rule = area;
    }
    auto database = openLocalDatabase<AlertDatabase>(directory);
    if (!database) return exitFeedFailure;
    // Declared outside the try block because the result is used after it, and optional so that it
    // can start without a value.
    std::optional<AlertDatabase::Addition> addition;
    try {
        addition = database->addUnlessPresent(rule, std::chrono::days(maxAgeDays_));
    } catch (const SqliteError& error) {
        std::cerr << "Alerte non enregistrée : " << error.what() << '\n';
        return exitSaveFailure;
    }
    const Alert& alert = addition->alert;
    // The single alert is passed as a span of length one over `alert`, which refers into
    // `addition`; that has to outlive both.
    const std::string title = alertTitle(alert.rule, watchedStations({&alert, 1}, directory));
    // An equal alert already stored is not an error: the message gives the number of the existing
    // one and the status is still exitOk, so a script can repeat the command.
    if (addition->added)
        std::cout << "Alerte " << alert.id << " ajoutée : " << terminalSafe(title) << '\n';
    else
        std::cout << "L'alerte " << alert.id << " existe déjà : " << terminalSafe(title) << '\n';
    return exitOk;
}

int AlertCommands::runList(const std::filesystem::path& directory) const
{
    // Read before the output form is chosen, so a malformed --now is refused with --json too,
    // although only the text lines use the instant.
    const auto now = commandNow(now_);
    if (!now) return exitUsage;
    auto database = openLocalDatabase<AlertDatabase>(directory);
    if (!database) return exitFeedFailure;
    const std::vector<Alert> alerts = database->all();
    const std::vector<Station> known = watchedStations(alerts, directory);
    // Returns before the sentence for an empty list, so that --json prints an empty array when
    // there are no alerts.
    if (json_) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const Alert& alert : alerts) out.push_back(alertJson(alert, known));
        std::cout << dump(out) << '\n';
        return exitOk;
    }
    if (alerts.empty()) std::cout << "Aucune alerte\n";
    for (const Alert& alert : alerts) {
        std::cout << alert.id << "  " << terminalSafe(alertTitle(alert.rule, known)) << " · "
                  << alertStateText(alert.state, *now) << '\n';
    }
    return exitOk;
}

int AlertCommands::runRemove(const std::filesystem::path& directory) const
{
    auto database = openLocalDatabase<AlertDatabase>(directory);
    if (!database) return exitFeedFailure;
    // A number that matches no alert gives status 1 and not the usage status, since its form was
    // already accepted by the parser.
    if (!database->remove(number_)) {
        std::cerr << "Aucune alerte n° " << number_ << '\n';
        return exitFeedFailure;
    }
    std::cout << "Alerte " << number_ << " supprimée\n";
    return exitOk;
}

}  // namespace daruvel::cli
