#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace daruvel {

// The user's persistent settings: typed values under string keys, kept in
// <directory>/defaults.json, which the app and the CLI share. Reads come from memory: the file
// as last read (at construction, by reload() and by each write). Every change is a
// read-modify-write of its one key under an exclusive lock (defaults.json.lock beside the
// file): the file is read afresh, the key replaced and the whole written atomically, so
// concurrent writers in other processes lose nothing.
//
// A value of another type than the one asked for reads as absent, so the owner of the key
// falls back to its default. Setters report a failed write; the value then stays in memory
// for this run, ahead of what the file says, and goes to disk with the next successful write.
//
// Only a regular file of at most maxFileBytes is read. Anything else there (unparsable, a
// folder, a FIFO, a device, too big, unreadable) is moved aside to
// defaults.json.corrupt-<UTC time> and the store starts empty; when it cannot be moved it is
// ignored and damageNotice() says so.
//
// One thread only.
class DefaultsStore {
public:
    static constexpr std::string_view fileName = "defaults.json";
    static constexpr std::string_view lockFileName = "defaults.json.lock";
    // Far above what the few keys take, recent places included.
    static constexpr std::size_t maxFileBytes = 1 << 20;

    explicit DefaultsStore(std::filesystem::path directory);
    DefaultsStore(DefaultsStore&&) noexcept;
    DefaultsStore& operator=(DefaultsStore&&) noexcept;
    ~DefaultsStore();

    const std::filesystem::path& filePath() const { return file_; }
    std::filesystem::path directory() const { return file_.parent_path(); }

    // In French, when a damaged file could be neither read nor moved aside and is ignored.
    const std::optional<std::string>& damageNotice() const { return damageNotice_; }

    // Reads the file again, for changes made by another process; an unusable file changes
    // nothing. True when some value read differently afterwards.
    bool reload();

    std::optional<std::string> stringValue(std::string_view key) const;
    // Any JSON number is accepted, so a hand-written 60 reads as 60.0.
    std::optional<double> doubleValue(std::string_view key) const;
    // Absent unless every element is an integer that fits in 64 bits.
    std::optional<std::vector<std::int64_t>> integerArray(std::string_view key) const;
    // Empty when missing or of another type.
    std::string bytes(std::string_view key) const;

    // Refused with illegal_byte_sequence when the key or text is not UTF-8.
    [[nodiscard]] std::error_code setString(std::string_view key, std::string_view value);
    // Refused with invalid_argument when not finite: JSON has no NaN or infinity.
    [[nodiscard]] std::error_code setDouble(std::string_view key, double value);
    [[nodiscard]] std::error_code setIntegerArray(std::string_view key,
                                                  std::span<const std::int64_t> values);
    // Any byte string, NULs and non-UTF-8 included.
    [[nodiscard]] std::error_code setBytes(std::string_view key, std::string_view bytes);

    // Replaces the array under `key` by what `change` makes of the one in the file at this
    // moment (empty when missing or unusable), under the lock: for a set that several processes
    // add to and take from at once.
    using ArrayChange = std::function<std::vector<std::int64_t>(std::vector<std::int64_t>)>;
    [[nodiscard]] std::error_code updateIntegerArray(std::string_view key,
                                                     const ArrayChange& change);

private:
    using Change = std::function<nlohmann::json(const nlohmann::json* current)>;

    const nlohmann::json* find(std::string_view key) const;
    std::error_code update(std::string_view key, const Change& change);
    void setAsideDamagedFile(std::error_code why);

    std::filesystem::path file_;
    std::unique_ptr<nlohmann::json> values_;   // the file as last read; always an object
    std::unique_ptr<nlohmann::json> unsaved_;  // values whose write failed; always an object
    std::optional<std::string> damageNotice_;
};

}  // namespace daruvel
