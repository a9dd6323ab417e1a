#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace daruvel::testing {

// The whole file, byte for byte; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

void writeFile(const std::filesystem::path& file, std::string_view contents);

// The permission bits (07777) of the file or folder.
mode_t permissions(const std::filesystem::path& path);

// The names in the folder, sorted.
std::vector<std::string> fileNames(const std::filesystem::path& directory);

}  // namespace daruvel::testing
