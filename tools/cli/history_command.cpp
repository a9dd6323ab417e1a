/*
 * Runs the two history commands on the local database alone: one prints a station's recorded
 * prices, the other loads a file into it. The constructor binds options to members that the parser
 * fills, and run then picks the import when its nested subcommand was parsed. Both paths open the
 * database themselves and return the exit status.
 */
#include "cli/history_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "cli/history_output.hpp"
#include "cli/option_checks.hpp"
#include "cli/saved_settings_options.hpp"
#include "cli/terminal_line.hpp"
#include "storage/history_source.hpp"

#include <iostream>

namespace daruvel::cli {

// The parser writes into this object's members, so it must stay in place until parsing is done.
HistoryCommands::HistoryCommands(CLI::App& app)
{
    constexpr std::string_view failure = "échec de la base ou du fichier";
    history_ = app.add_subcommand("history", "Historique des prix d'une station (base locale)");
    history_->footer(
        helpFooter("  daruvel-cli history 44000001 --fuel e10 --days 90\n"
                   "  daruvel-cli history import PrixCarburants_annuel_2024.zip",
                   failure));
    // Not required here, because `history import FILE` has no ID; runSeries asks for it instead.
    history_->add_option("ID", stationId_, "Identifiant de la station")->check(stationId());
    addFuelOption(*history_, fuel_);
    history_->add_option("--days", days_, "Jours d'historique")
        ->capture_default_str()
        ->check(within(historyDaysRange));
    history_->add_flag("--json", json_, "Un document JSON au lieu du tableau");
    history_->add_option("--now", now_, "Instant de référence RFC 3339");

    import_ = history_->add_subcommand(
        "import", "Importer un fichier d'historique du ministère (XML ou zip)");
    import_->footer(
        helpFooter("  daruvel-cli history import PrixCarburants_annuel_2024.zip", failure));
    import_->add_option("FILE", file_, "Fichier quotidien ou annuel, XML ou zip")->required();
}

int HistoryCommands::run(const UserSettings& settings, LocalDatabase& database,
                         const TerminalStyle& terminal) const
{
    if (!database.directory())
        return usageError("dossier de données inconnu : --data-dir, DARUVEL_DATA_DIR ou HOME");
    if (import_->parsed()) return runImport(database, terminal);
    return runSeries(settings, database);
}

int HistoryCommands::runSeries(const UserSettings& settings, LocalDatabase& local) const
{
    if (!stationId_) return usageError("history : ID de station requis");
    // Fuel and start are filled in below, once their options have been read.
    PriceHistoryReport report{*stationId_, std::nullopt, FuelType::gazole, days_, {}, {}};
    auto fuel = chosenFuel(settings, *history_, fuel_);
    if (!fuel) return usageError(fuel.error());
    report.fuel = *fuel;
    const auto now = commandNow(now_);
    if (!now) return exitUsage;
    // With --days 90 the series starts exactly 90 times 24 hours before the reference instant, not
    // at a midnight.
    report.from = *now - std::chrono::days(days_);

    // Usage errors are dealt with above, so a bad option never opens the database.
    StationDatabase* database = local.open();
    if (!database) return exitFeedFailure;
    try {
        if (auto stored = database->station(report.stationId)) report.station = stored->station;
        report.points = database->priceSeries(report.stationId, report.fuel, report.from);
    } catch (const SqliteError& error) {
        std::cerr << "Lecture de la base locale impossible : " << error.what() << '\n';
        return exitFeedFailure;
    }
    // Prices without a station record are still printed, and so is a known station without prices
    // in the period. It is an error only when both are missing.
    if (!report.station && report.points.empty()) {
        std::cerr << "Station " << report.stationId << " absente de la base locale\n";
        return exitFeedFailure;
    }
    std::cout << (json_ ? toHistoryJson(report) : toHistoryTable(report));
    return exitOk;
}

int HistoryCommands::runImport(LocalDatabase& local, const TerminalStyle& terminal) const
{
    StationDatabase* database = local.open();
    if (!database) return exitFeedFailure;
    TerminalLine line(terminal.progress ? &std::cerr : nullptr);
    std::optional<ImportProgress> kept;  // what the committed batches hold, once reading began
    // Ends either failure the same way: the progress line is wiped before the message goes to
    // stderr, and the amount kept is told only if progress was reported at least once.
    const auto failed = [&](const std::string& why) {
        line.clear();
        std::cerr << why << '\n';
        if (kept) std::cerr << importedBeforeErrorText(*kept);
        return exitFeedFailure;
    };
    try {
        const ImportProgress done = importHistory(
            *database, file_, std::chrono::system_clock::now(), [&](const ImportProgress& progress) {
                // Copied at each report, so the last one is still at hand if importHistory throws.
                kept = progress;
                line.show(importProgressText(progress));
            });
        line.clear();
        std::cout << importSummaryText(done);
    } catch (const HistorySourceError& error) {
        return failed(error.what());
    } catch (const SqliteError& error) {
        return failed(std::string("Écriture dans la base locale impossible : ") + error.what());
    }
    return exitOk;
}

}  // namespace daruvel::cli
