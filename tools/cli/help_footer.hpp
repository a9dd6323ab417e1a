#pragma once

#include <string>
#include <string_view>

namespace daruvel::cli {

// What exit status 1 means for most commands.
inline constexpr std::string_view feedFailure = "échec du flux ou de ses données";

// The end of a command's help: its examples (lines "  daruvel-cli …"), then what its exit
// statuses say, status 1 in the command's own words (`failure`).
std::string helpFooter(std::string_view examples, std::string_view failure = feedFailure);

}  // namespace daruvel::cli
