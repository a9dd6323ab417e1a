#pragma once

#include "cli/user_profile.hpp"

#include <string>

namespace daruvel::cli {

// `settings show`: the saved fuel, tank and consumption, as the settings screen shows them.
int runSettingsShow(UserProfile& profile);

// `settings set fuel|tank|consumption VALUE`, within the settings screen's ranges.
int runSettingsSet(UserProfile& profile, const std::string& name, const std::string& value);

}  // namespace daruvel::cli
