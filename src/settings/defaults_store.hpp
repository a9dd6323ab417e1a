#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace daruvel {

// The user's persistent settings: typed values under string keys, kept in
// <directory>/defaults.json. Reads come from memory (loaded once, at
// construction); every assignment rewrites the whole file atomically.
//
// A value of another type than the one asked for reads as absent, so the owner
// of the key falls back to its default. Setters report a failed write, which
// callers may ignore: the value stays in memory for this run and goes to disk
// with the next successful write.
//
// An unreadable or corrupt file is moved aside to
// defaults.json.corrupt-<UTC time> and the store starts empty.
//
// One thread only; two stores over one folder do not see each other's writes.
class DefaultsStore {
public:
    static constexpr std::string_view fileName = "defaults.json";

    explicit DefaultsStore(std::filesystem::path directory);
    DefaultsStore(DefaultsStore&&) noexcept;
    DefaultsStore& operator=(DefaultsStore&&) noexcept;
    ~DefaultsStore();

    const std::filesystem::path& filePath() const { return file_; }

    std::optional<std::string> stringValue(std::string_view key) const;
    // Any JSON number is accepted, so a hand-written 60 reads as 60.0.
    std::optional<double> doubleValue(std::string_view key) const;
    // Absent unless every element is an integer that fits in 64 bits.
    std::optional<std::vector<std::int64_t>> integerArray(std::string_view key) const;
    // Empty when missing or of another type.
    std::string bytes(std::string_view key) const;

    // Refused with illegal_byte_sequence when the key or text is not UTF-8.
    std::error_code setString(std::string_view key, std::string_view value);
    // Refused with invalid_argument when not finite: JSON has no NaN or infinity.
    std::error_code setDouble(std::string_view key, double value);
    std::error_code setIntegerArray(std::string_view key, std::span<const std::int64_t> values);
    // Any byte string, NULs and non-UTF-8 included.
    std::error_code setBytes(std::string_view key, std::string_view bytes);

private:
    const nlohmann::json* find(std::string_view key) const;
    std::error_code assign(std::string_view key, nlohmann::json value);

    std::filesystem::path file_;
    std::unique_ptr<nlohmann::json> values_;  // always an object
};

}  // namespace daruvel
