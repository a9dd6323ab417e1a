#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace daruvel {

// Replaces `file` with `contents` so that a crash or power cut at any moment
// leaves either the old file or the new one: a private (0600) temporary file
// in the same folder is written, synced and renamed over `file`, then the
// folder is synced. Missing folders are created with mode 0700. On failure the
// temporary file is removed and `file` is untouched.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& file,
                                                  std::string_view contents);

// Like mkdir -p, but every folder made is private to the user (0700).
[[nodiscard]] std::error_code makePrivateDirectories(const std::filesystem::path& directory);

// Removes the temporary files of writes to `file` that were killed before their rename and
// untouched for longer than `age`; younger ones may belong to a write still going on.
void removeAbandonedWrites(const std::filesystem::path& file, std::chrono::seconds age);

}  // namespace daruvel
