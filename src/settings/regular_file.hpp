#pragma once

#include "model/expected.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace daruvel {

// The contents of `file` when it is a regular file of at most `maxBytes`; absent when there
// is no such file (nor, for a path under something that is not a folder, any folder).
// Anything else is an error, found without blocking or reading without end: a folder
// (is_a_directory), a FIFO, socket or device (invalid_argument), a larger file
// (file_too_large), or what opening or reading it said.
Expected<std::optional<std::string>, std::error_code> readRegularFile(
    const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace daruvel
