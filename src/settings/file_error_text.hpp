#pragma once

#include <string>
#include <system_error>

namespace daruvel {

// Why a settings file could not be read or written, in a few French words for a message:
// "disque plein", "accès refusé", …
std::string fileErrorText(std::error_code error);

}  // namespace daruvel
