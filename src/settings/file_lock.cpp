/*
 * Opens or creates the lock file, then blocks in flock until the lock is free; the returned object
 * owns the descriptor that holds it.
 */
#include "settings/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

namespace daruvel {

Expected<ExclusiveFileLock, std::error_code> ExclusiveFileLock::acquire(
    const std::filesystem::path& file)
{
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock held.
    FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.isOpen()) return lastSystemError();
    while (::flock(fd.get(), LOCK_EX) != 0) {
        if (errno != EINTR) return lastSystemError();
    }
    return ExclusiveFileLock(std::move(fd));
}

}  // namespace daruvel
