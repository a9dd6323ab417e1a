#pragma once

#include "cli/local_database.hpp"
#include "settings/user_settings.hpp"
#include "cli/terminal_style.hpp"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace daruvel::cli {

// `history ID` (a station's recorded prices) and `history import FILE` (the ministry's
// published history into the local database).
class HistoryCommands {
public:
    // Registers the commands and their options on the program's parser.
    explicit HistoryCommands(CLI::App& app);

    bool parsed() const { return history_->parsed(); }

    // After parsing; returns the exit status.
    int run(const UserSettings& settings, LocalDatabase& database,
            const TerminalStyle& terminal) const;

private:
    int runSeries(const UserSettings& settings, LocalDatabase& database) const;
    int runImport(LocalDatabase& database, const TerminalStyle& terminal) const;

    CLI::App* history_ = nullptr;
    CLI::App* import_ = nullptr;
    std::optional<std::int64_t> stationId_;
    std::string fuel_;
    int days_ = 30;
    bool json_ = false;
    std::optional<std::string> now_;
    std::string file_;
};

}  // namespace daruvel::cli
