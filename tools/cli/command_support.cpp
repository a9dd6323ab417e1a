#include "command_support.hpp"

#include "exit_status.hpp"
#include "json_output.hpp"
#include "model/internet_date_time.hpp"
#include "table_output.hpp"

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

int printOutcome(const FuelAPI::Result& fetched,
                 const std::function<Report(const std::vector<Station>&)>& report,
                 const OutputOptions& output)
{
    if (!fetched) {
        std::cerr << fetched.error().message() << '\n';
        return exitFeedFailure;
    }
    const Report made = report(fetched.value());
    std::cout << (output.json ? toJson(made) + '\n' : toTable(made, output.rowLimit));
    return exitOk;
}

}  // namespace daruvel::cli
