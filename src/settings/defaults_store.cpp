#include "settings/defaults_store.hpp"

#include "settings/atomic_file.hpp"
#include "settings/base64.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>

namespace daruvel {
namespace {

using nlohmann::json;

// Bytes are stored as {"$bytes": "<base64>"}: a JSON string must be valid
// Unicode so it cannot carry arbitrary bytes, and the tag keeps a bytes value
// from reading as a string (or a string as bytes).
constexpr std::string_view kBytesTag = "$bytes";

// The values of a readable file; absent when the file is there but unusable.
std::optional<json> readValues(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (error) return std::nullopt;
        return json::object();
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad()) return std::nullopt;
    auto values = json::parse(text, nullptr, false);
    if (!values.is_object()) return std::nullopt;  // a parse error is a discarded value
    return values;
}

std::string utcStamp(std::chrono::system_clock::time_point instant)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[sizeof "20261216T151200Z"];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Best effort: when even this fails, the next write replaces the file anyway.
void moveAside(const std::filesystem::path& file)
{
    auto aside = file;
    aside += ".corrupt-" + utcStamp(std::chrono::system_clock::now());
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
}

bool fitsInt64(const json& element)
{
    if (element.is_number_unsigned()) {
        return element.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    }
    return element.is_number_integer();
}

}  // namespace

DefaultsStore::DefaultsStore(std::filesystem::path directory)
    : file_(std::move(directory) / fileName), values_(std::make_unique<json>(json::object()))
{
    // A process killed mid-write leaves its temporary file behind; a minute is far longer
    // than any write still going on takes.
    removeAbandonedWrites(file_, std::chrono::minutes(1));
    if (auto values = readValues(file_)) {
        *values_ = std::move(*values);
    } else {
        moveAside(file_);
    }
}

DefaultsStore::DefaultsStore(DefaultsStore&&) noexcept = default;
DefaultsStore& DefaultsStore::operator=(DefaultsStore&&) noexcept = default;
DefaultsStore::~DefaultsStore() = default;

const json* DefaultsStore::find(std::string_view key) const
{
    const auto found = values_->find(key);
    return found == values_->end() ? nullptr : &*found;
}

std::optional<std::string> DefaultsStore::stringValue(std::string_view key) const
{
    const json* value = find(key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<double> DefaultsStore::doubleValue(std::string_view key) const
{
    const json* value = find(key);
    if (value == nullptr || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::optional<std::vector<std::int64_t>> DefaultsStore::integerArray(std::string_view key) const
{
    const json* value = find(key);
    if (value == nullptr || !value->is_array()) return std::nullopt;
    std::vector<std::int64_t> integers;
    integers.reserve(value->size());
    for (const auto& element : *value) {
        if (!fitsInt64(element)) return std::nullopt;
        integers.push_back(element.get<std::int64_t>());
    }
    return integers;
}

std::string DefaultsStore::bytes(std::string_view key) const
{
    const json* value = find(key);
    if (value == nullptr || !value->is_object() || value->size() != 1) return {};
    const auto encoded = value->find(kBytesTag);
    if (encoded == value->end() || !encoded->is_string()) return {};
    return base64Decode(encoded->get_ref<const std::string&>()).value_or(std::string{});
}

std::error_code DefaultsStore::setString(std::string_view key, std::string_view value)
{
    return assign(key, std::string(value));
}

std::error_code DefaultsStore::setDouble(std::string_view key, double value)
{
    if (!std::isfinite(value)) return std::make_error_code(std::errc::invalid_argument);
    return assign(key, value);
}

std::error_code DefaultsStore::setIntegerArray(std::string_view key,
                                               std::span<const std::int64_t> values)
{
    return assign(key, std::vector<std::int64_t>(values.begin(), values.end()));
}

std::error_code DefaultsStore::setBytes(std::string_view key, std::string_view bytes)
{
    return assign(key, {{kBytesTag, base64Encode(bytes)}});
}

std::error_code DefaultsStore::assign(std::string_view key, json value)
{
    // Serialise first: a key or string that is not UTF-8 cannot be written and is refused
    // whole, so memory and file never disagree on it.
    json next = *values_;
    next[std::string(key)] = std::move(value);
    std::string text;
    try {
        text = next.dump(2) + '\n';
    } catch (const json::type_error&) {
        return std::make_error_code(std::errc::illegal_byte_sequence);
    }
    *values_ = std::move(next);
    return writeFileAtomically(file_, text);
}

}  // namespace daruvel
