#pragma once

#include "cli/user_profile.hpp"

#include <CLI/CLI.hpp>
#include <string>

namespace daruvel::cli {

// `settings show` (the saved fuel, tank and consumption, as the settings screen shows them) and
// `settings set fuel|tank|consumption VALUE` (within the settings screen's ranges).
class SettingsCommands {
public:
    // Registers the commands and their options on the program's parser.
    explicit SettingsCommands(CLI::App& app);

    bool parsed() const { return settings_->parsed(); }

    // After parsing; returns the exit status.
    int run(UserProfile& profile) const;

private:
    static int show(UserProfile& profile);
    int set(UserProfile& profile) const;

    CLI::App* settings_ = nullptr;
    CLI::App* set_ = nullptr;
    std::string name_;
    std::string value_;
};

}  // namespace daruvel::cli
