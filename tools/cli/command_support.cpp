#include "cli/command_support.hpp"

#include "cli/exit_status.hpp"
#include "cli/json_output.hpp"
#include "model/internet_date_time.hpp"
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
    usageError("--now : date invalide « " + *now + " » (forme attendue : 2026-12-15T08:00:00Z)");
    return std::nullopt;
}

int fetchAndPrint(const std::function<FuelAPI::Result(FeedObserver*)>& fetch,
                  const std::function<Report(const std::vector<Station>&)>& report,
                  const OutputOptions& output)
{
    ProgressLine progress(output.terminal.progress ? &std::cerr : nullptr);
    const FuelAPI::Result fetched = fetch(&progress);
    if (!fetched) {
        progress.clear();
        std::cerr << fetched.error().message() << '\n';
        return exitFeedFailure;
    }
    const Report made = report(fetched.value());
    progress.stationsKept(made.rows.size());
    progress.clear();
    std::cout << (output.json ? toJson(made) + '\n'
                              : toTable(made, output.rowLimit, output.terminal.color));
    return exitOk;
}

}  // namespace daruvel::cli
