/*
 * Shared steps of the commands: reporting bad usage, choosing the reference instant, and fetching
 * and printing a report. Reports go to stdout, while errors, warnings and progress go to stderr,
 * so that redirected output holds only the report.
 */
#include "cli/command_support.hpp"

#include "cli/exit_status.hpp"
#include "cli/json_output.hpp"
#include "model/french_format.hpp"
#include "model/internet_date_time.hpp"
#include "model/oldest_price.hpp"
#include "cli/progress_line.hpp"
#include "cli/table_output.hpp"

#include <iostream>

namespace daruvel::cli {

int usageError(const std::string& message)
{
    std::cerr << "daruvel-cli : " << message << "\nDétails : daruvel-cli --help\n";
    return exitUsage;
}

std::optional<Timestamp> commandNow(const std::optional<std::string>& now)
{
    if (!now) return std::chrono::system_clock::now();
    if (auto instant = parseInternetDateTime(*now)) return instant;
    // The status returned by usageError is dropped here; a caller that gets nullopt has to return
    // exitUsage itself.
    usageError("--now : date invalide « " + *now + " » (forme attendue : 2026-12-15T08:00:00Z)");
    return std::nullopt;
}

namespace {

Timestamp oldestPriceShown(const Report& report, Timestamp storedAt)
{
    std::vector<const Station*> shown;
    shown.reserve(report.rows.size());
    for (const ReportRow& row : report.rows) shown.push_back(row.station);
    return oldestPriceAt(shown, report.fuel, storedAt);
}

void print(const Report& report, const OutputOptions& output)
{
    // The row limit is passed to the table only; the JSON is made from the whole report.
    std::cout << (output.json ? toJson(report) + '\n'
                              : toTable(report, output.rowLimit, output.terminal.color));
}

}  // namespace

int fetchAndPrint(const std::function<FuelAPI::Result(FeedObserver*)>& fetch,
                  const MakeReport& report, const OutputOptions& output,
                  const StoredFallback& fallback)
{
    ProgressLine progress(output.terminal.progress ? &std::cerr : nullptr);
    const FuelAPI::Result fetched = fetch(&progress);
    if (!fetched) {
        // The progress line is cleared before anything else is written, here and on success, so
        // that it doesn't mix with the message or the report.
        progress.clear();
        std::cerr << fetched.error().message() << '\n';
        if (fallback) {
            // The feed's error is already printed, yet showing stored stations counts as success.
            // An empty function, or one that returns nothing, leads to exitFeedFailure.
            if (const auto stored = fallback()) return printStored(*stored, report, output);
        }
        return exitFeedFailure;
    }
    const Report made = report(fetched.value());
    progress.stationsKept(made.rows.size());
    progress.clear();
    print(made, output);
    return exitOk;
}

int printStored(const StoredArea& area, const MakeReport& report, const OutputOptions& output)
{
    Report made = report(area.stations);
    // The report is marked as stored before it is printed, so that both output forms receive the
    // date.
    made.storedAt = area.storedAt;
    const Timestamp oldest = oldestPriceShown(made, area.storedAt);
    std::cerr << "Attention : prix de la base locale (enregistrés le "
              << formatDayAndTime(area.storedAt) << "), le plus ancien du "
              << formatDayAndTime(oldest) << " (" << formatRelativeDate(oldest, made.now)
              << ") ; ils ont pu changer depuis.\n";
    print(made, output);
    return exitOk;
}

}  // namespace daruvel::cli
