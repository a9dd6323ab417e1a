#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace daruvel {

// The XML bytes of a history file, plain or zipped (the first entry of the archive),
// read in pieces so that a yearly file never sits in memory whole.
class HistorySource {
public:
    // Throws HistorySourceError with a French message when the file cannot be read.
    explicit HistorySource(const std::filesystem::path& file);
    HistorySource(HistorySource&&) noexcept;
    HistorySource& operator=(HistorySource&&) noexcept;
    ~HistorySource();

    // Fills the start of `buffer`; 0 at the end. Throws HistorySourceError.
    std::size_t read(std::span<char> buffer);

    // XML bytes read so far, and in all (for a progress line).
    std::uint64_t bytesRead() const { return bytesRead_; }
    std::uint64_t totalBytes() const { return totalBytes_; }

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::uint64_t bytesRead_ = 0;
    std::uint64_t totalBytes_ = 0;
};

class HistorySourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace daruvel
