#pragma once

#include "model/expected.hpp"
#include "settings/file_descriptor.hpp"

#include <filesystem>
#include <system_error>

namespace daruvel {

// An exclusive advisory lock (flock) on a lock file, held until this object goes. Every
// process that changes a shared file takes the same lock, so their read-modify-writes follow
// one another; a killed holder's lock goes with its process.
class [[nodiscard]] ExclusiveFileLock {
public:
    // Creates the lock file (mode 0600, never removed) and waits for the lock.
    static Expected<ExclusiveFileLock, std::error_code> acquire(const std::filesystem::path& file);

private:
    explicit ExclusiveFileLock(FileDescriptor fd) : fd_(std::move(fd)) {}

    FileDescriptor fd_;
};

}  // namespace daruvel
