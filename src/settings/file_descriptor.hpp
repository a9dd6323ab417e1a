#pragma once

#include <cerrno>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace daruvel {

inline std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

// Owns one open file descriptor; closing it also drops any flock held through it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

    // close() can report a late write error, so it is checked on the success path.
    [[nodiscard]] std::error_code close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? std::error_code{} : lastSystemError();
    }

private:
    int fd_;
};

}  // namespace daruvel
