#include "settings/defaults_store.hpp"

#include "model/expected.hpp"
#include "settings/atomic_file.hpp"
#include "settings/base64.hpp"
#include "settings/file_error_text.hpp"
#include "settings/file_lock.hpp"
#include "settings/regular_file.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace daruvel {
namespace {

using nlohmann::json;

// Bytes are stored as {"$bytes": "<base64>"}: a JSON string must be valid
// Unicode so it cannot carry arbitrary bytes, and the tag keeps a bytes value
// from reading as a string (or a string as bytes).
constexpr std::string_view kBytesTag = "$bytes";

// The values of the file: none when there is no file; an error when it is there but unusable.
Expected<json, std::error_code> readValues(const std::filesystem::path& file)
{
    auto contents = readRegularFile(file, DefaultsStore::maxFileBytes);
    if (!contents) return contents.error();
    if (!contents.value()) return json::object();
    auto values = json::parse(*contents.value(), nullptr, false);
    // A parse error is a discarded value.
    if (!values.is_object()) return std::make_error_code(std::errc::bad_message);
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

std::error_code moveAside(const std::filesystem::path& file)
{
    auto aside = file;
    aside += ".corrupt-" + utcStamp(std::chrono::system_clock::now());
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    return error;
}

bool fitsInt64(const json& element)
{
    if (element.is_number_unsigned()) {
        return element.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    }
    return element.is_number_integer();
}

// A key or string that is not UTF-8 cannot be written: such a value is refused whole, so
// memory and file never disagree on it.
bool serializable(std::string_view key, const json& value)
{
    try {
        (void)json{{std::string(key), value}}.dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

std::vector<std::int64_t> integersOf(const json* value)
{
    std::vector<std::int64_t> integers;
    if (value == nullptr || !value->is_array()) return integers;
    integers.reserve(value->size());
    for (const auto& element : *value) {
        if (!fitsInt64(element)) return {};
        integers.push_back(element.get<std::int64_t>());
    }
    return integers;
}

const json* member(const json& object, std::string_view key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

DefaultsStore::DefaultsStore(std::filesystem::path directory)
    : file_(std::move(directory) / fileName),
      values_(std::make_unique<json>(json::object())),
      unsaved_(std::make_unique<json>(json::object()))
{
    // A process killed mid-write leaves its temporary file behind; a minute is far longer
    // than any write still going on takes.
    removeAbandonedWrites(file_, std::chrono::minutes(1));
    if (auto values = readValues(file_)) {
        *values_ = std::move(values).value();
    } else {
        setAsideDamagedFile(values.error());
    }
}

DefaultsStore::DefaultsStore(DefaultsStore&&) noexcept = default;
DefaultsStore& DefaultsStore::operator=(DefaultsStore&&) noexcept = default;
DefaultsStore::~DefaultsStore() = default;

void DefaultsStore::setAsideDamagedFile(std::error_code why)
{
    // Under the lock, and only when still damaged: another process may have replaced it with
    // a good file since it was read.
    if (auto lock = ExclusiveFileLock::acquire(file_.parent_path() / lockFileName)) {
        auto again = readValues(file_);
        if (again) {
            *values_ = std::move(again).value();
            return;
        }
        if (!moveAside(file_)) return;
        why = again.error();
    }
    damageNotice_ = "Fichier des réglages illisible, ignoré : " + file_.string() + " (" +
                    fileErrorText(why) + ").";
}

bool DefaultsStore::reload()
{
    auto values = readValues(file_);
    if (!values || values.value() == *values_) return false;
    *values_ = std::move(values).value();
    return true;
}

const json* DefaultsStore::find(std::string_view key) const
{
    if (const json* unsaved = member(*unsaved_, key)) return unsaved;
    return member(*values_, key);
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
    for (const auto& element : *value) {
        if (!fitsInt64(element)) return std::nullopt;
    }
    return integersOf(value);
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
    return update(key, [value = json(std::string(value))](const json*) { return value; });
}

std::error_code DefaultsStore::setDouble(std::string_view key, double value)
{
    if (!std::isfinite(value)) return std::make_error_code(std::errc::invalid_argument);
    return update(key, [value](const json*) { return json(value); });
}

std::error_code DefaultsStore::setIntegerArray(std::string_view key,
                                               std::span<const std::int64_t> values)
{
    json array(std::vector<std::int64_t>(values.begin(), values.end()));
    return update(key, [&array](const json*) { return array; });
}

std::error_code DefaultsStore::setBytes(std::string_view key, std::string_view bytes)
{
    json tagged{{kBytesTag, base64Encode(bytes)}};
    return update(key, [&tagged](const json*) { return tagged; });
}

std::error_code DefaultsStore::updateIntegerArray(std::string_view key, const ArrayChange& change)
{
    return update(key,
                  [&change](const json* current) { return json(change(integersOf(current))); });
}

std::error_code DefaultsStore::update(std::string_view key, const Change& change)
{
    const std::string name(key);
    const auto directory = file_.parent_path();
    std::optional<ExclusiveFileLock> lock;
    std::error_code error = makePrivateDirectories(directory.empty() ? "." : directory);
    if (!error) {
        auto acquired = ExclusiveFileLock::acquire(directory / lockFileName);
        if (acquired)
            lock.emplace(std::move(acquired).value());
        else
            error = acquired.error();
    }
    if (lock) {
        // Afresh: another process may have changed any key since the last read.
        auto read = readValues(file_);
        if (!read) (void)moveAside(file_);  // damaged since; best effort, it is replaced anyway
        *values_ = read ? std::move(read).value() : json::object();
    }

    json value = change(find(key));
    if (!serializable(name, value)) return std::make_error_code(std::errc::illegal_byte_sequence);
    if (!error) {
        // This run's unsaved values go with this write.
        json next = *values_;
        for (const auto& [unsavedKey, unsavedValue] : unsaved_->items())
            next[unsavedKey] = unsavedValue;
        next[name] = value;
        error = writeFileAtomically(file_, next.dump(2) + '\n');
        if (!error) {
            *values_ = std::move(next);
            *unsaved_ = json::object();
            return {};
        }
    }
    (*unsaved_)[name] = std::move(value);
    return error;
}

}  // namespace daruvel
