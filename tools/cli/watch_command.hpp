#pragma once

#include "alerts/alert_check.hpp"
#include "alerts/alert_database.hpp"
#include "cli/local_database.hpp"

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace daruvel::cli {

// `watch`: checks the alerts of the local database against the feed, once or every interval,
// prints what fired and, with --notify, tells the desktop.
class WatchCommand {
public:
    static constexpr int defaultIntervalMinutes = 30;
    // The portal regenerates its feed every 10 minutes; checking more often learns nothing.
    static constexpr int minIntervalMinutes = 10;

    // How long a check waits for its notifications to be closed or acted on: only the
    // process that sent one hears of its action.
    static constexpr std::chrono::minutes notificationPatience{10};

    // Registers the command and its options on the program's parser.
    explicit WatchCommand(CLI::App& app);

    bool parsed() const { return watch_->parsed(); }

    // After parsing, with the feed configured; returns the exit status of the last check.
    int run(const FuelAPI& api, LocalDatabase& local) const;

private:
    int check(const FuelAPI& api, const std::filesystem::path& directory, Timestamp now) const;
    // Prints what fired; false when the output could not be written.
    bool report(Timestamp now, std::span<const FiredAlert> fired) const;
    // Reports the firings this check claimed; one that cannot be reported is given back, to be
    // reported by the next check. Returns the exit status.
    int deliver(AlertDatabase& database, std::span<const Alert> read, Timestamp now,
                std::span<const FiredAlert> claimed) const;

    CLI::App* watch_ = nullptr;
    bool once_ = false;
    bool json_ = false;
    bool notify_ = false;
    int intervalMinutes_ = defaultIntervalMinutes;
    std::optional<std::string> now_;
};

}  // namespace daruvel::cli
