#pragma once

#include "cli/local_database.hpp"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace daruvel::cli {

// `alerts add station|area|restock`, `alerts list`, `alerts remove N` and
// `alerts enable|disable` (the systemd timer that checks them), over the local database.
class AlertCommands {
public:
    // Registers the commands and their options on the program's parser.
    explicit AlertCommands(CLI::App& app);

    bool parsed() const { return alerts_->parsed(); }

    // After parsing; `configDirectory` is the settings' folder, carried with the data folder
    // into the timer. Returns the exit status.
    int run(LocalDatabase& local, const std::filesystem::path& configDirectory) const;

private:
    int runAdd(const std::filesystem::path& directory) const;
    int runList(const std::filesystem::path& directory) const;
    int runRemove(const std::filesystem::path& directory) const;

    CLI::App* alerts_ = nullptr;
    CLI::App* addStation_ = nullptr;
    CLI::App* addArea_ = nullptr;
    CLI::App* addRestock_ = nullptr;
    CLI::App* list_ = nullptr;
    CLI::App* remove_ = nullptr;
    CLI::App* enable_ = nullptr;
    CLI::App* disable_ = nullptr;

    std::int64_t stationId_ = 0;
    std::string fuel_;
    double below_ = 0;
    int maxAgeDays_ = 3;
    std::optional<std::string> at_;
    std::optional<std::string> near_;
    double radiusKm_ = 10;
    bool json_ = false;
    std::optional<std::string> now_;
    std::int64_t number_ = 0;
};

}  // namespace daruvel::cli
