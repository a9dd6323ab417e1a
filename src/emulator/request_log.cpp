/*
 * Appends each request to a file as one line of JSON. The line is built before the mutex is taken,
 * so threads wait for one another only while writing.
 */
#include "emulator/request_log.hpp"

#include <nlohmann/json.hpp>

namespace daruvel {

std::unique_ptr<RequestLog> RequestLog::open(const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::app);
    if (!out) return nullptr;
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<RequestLog>(new RequestLog(std::move(out)));
}

void RequestLog::write(std::string_view path, const QueryParameters& parameters, int status,
                       std::optional<std::string_view> fault)
{
    auto decoded = nlohmann::ordered_json::object();
    // When a name is repeated, the last value replaces the earlier ones.
    for (const auto& [name, value] : parameters.entries()) decoded[name] = value;
    nlohmann::ordered_json line = {{"path", path}, {"parameters", decoded}, {"status", status}};
    if (fault) line["fault"] = *fault;
    // Invalid UTF-8 in a request must not stop the log.
    const auto text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::lock_guard lock(mutex_);
    out_ << text << '\n' << std::flush;
}

}  // namespace daruvel
