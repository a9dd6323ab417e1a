/*
 * Replaces a file through a temporary one beside it, and clears the temporary files that
 * interrupted writes leave behind. writeFileAtomically prepares the folder, fills the temporary
 * file, renames it and syncs the folder, in that order. removeAbandonedWrites recognises leftovers
 * by the same temporaryInfix, so the names made and the names searched for change together.
 */
#include "settings/atomic_file.hpp"

#include "settings/file_descriptor.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace daruvel {

std::error_code makePrivateDirectories(const std::filesystem::path& directory)
{
    std::error_code ignored;
    // A folder that already exists keeps its mode; 0700 applies just to those made here.
    if (std::filesystem::is_directory(directory, ignored)) return {};
    std::filesystem::path prefix;
    for (const auto& part : directory) {
        prefix /= part;
        // For a/b/c this tries a, a/b, then a/b/c. EEXIST is expected for the leading parts, and
        // also when another process makes the same folder meanwhile.
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return lastSystemError();
    }
    return {};
}

namespace {

std::error_code writeAll(int fd, std::string_view contents)
{
    // write may take fewer bytes than asked: after 4 of 10, the next turn offers the remaining 6.
    // An interrupted call is repeated with the same bytes.
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastSystemError();
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// A rename changes the folder, not the file's data, so it needs this separate sync to survive a
// power cut.
std::error_code syncDirectory(const std::filesystem::path& directory)
{
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) return lastSystemError();
    return fd.close();
}

std::filesystem::path folderOf(const std::filesystem::path& file)
{
    // A bare file name has an empty parent path, which cannot be opened as a folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A write's temporary file is the file's name, this, and six random characters.
constexpr std::string_view temporaryInfix = ".tmp-";

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view contents)
{
    const auto directory = folderOf(file);
    if (auto error = makePrivateDirectories(directory)) return error;

    // mkostemp opens with O_CREAT | O_EXCL and mode 0600 under a fresh name.
    std::string temporary = file.string().append(temporaryInfix).append("XXXXXX");
    // mkostemp replaces the X's in place, so from here on temporary holds the real name that
    // rename and unlink need.
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return lastSystemError();

    // Each step runs only if those before it succeeded, so the first error is kept. The data is
    // synced before the rename: otherwise a crash could leave the final name on incomplete
    // contents.
    auto error = writeAll(fd.get(), contents);
    if (!error && ::fsync(fd.get()) != 0) error = lastSystemError();
    if (!error) error = fd.close();
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = lastSystemError();
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    return syncDirectory(directory);
}

void removeAbandonedWrites(const std::filesystem::path& file, std::chrono::seconds age)
{
    const auto prefix = file.filename().string().append(temporaryInfix);
    const auto before = std::filesystem::file_time_type::clock::now() - age;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folderOf(file), error), end;
         !error && entry != end; entry.increment(error)) {
        // Kept apart from error, so a file that vanishes during the scan is skipped without ending
        // the loop.
        std::error_code unreadable;
        const auto written = entry->last_write_time(unreadable);
        if (entry->path().filename().string().starts_with(prefix) && !unreadable &&
            written < before)
            std::filesystem::remove(entry->path(), unreadable);
    }
}

}  // namespace daruvel
