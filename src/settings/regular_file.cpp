/*
 * Reads a whole file through one descriptor: open, check kind and size, then read up to a limit.
 * Absence is a success with an empty optional, so callers can tell a missing file from a failure.
 */
#include "settings/regular_file.hpp"

#include "settings/file_descriptor.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace daruvel {

Expected<std::optional<std::string>, std::error_code> readRegularFile(
    const std::filesystem::path& file, std::size_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
        return lastSystemError();
    }
    // The checks ask the open descriptor, not the path, so they hold for the very file that is
    // read, even if the path is replaced meanwhile.
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) return lastSystemError();
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::invalid_argument);
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return std::make_error_code(std::errc::file_too_large);

    // The file may grow while it is read: one byte past the limit is enough to tell.
    std::string contents(maxBytes + 1, '\0');
    std::size_t length = 0;
    while (length < contents.size()) {
        const ssize_t count = ::read(fd.get(), contents.data() + length, contents.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return lastSystemError();
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
    }
    // With maxBytes 10, a file grown to 12 fills the 11-byte buffer and length 11 is refused. An
    // empty file gives a present, empty string.
    if (length > maxBytes) return std::make_error_code(std::errc::file_too_large);
    contents.resize(length);
    return std::optional<std::string>(std::move(contents));
}

}  // namespace daruvel
