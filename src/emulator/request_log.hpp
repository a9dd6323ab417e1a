#pragma once

#include "emulator/query_parameters.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace daruvel {

// One JSON line per request, {"path": …, "parameters": {…}, "status": …[, "fault": …]},
// flushed at once so that a test or a person can follow it live.
class RequestLog {
public:
    // Appends to the file; null when it cannot be opened.
    static std::unique_ptr<RequestLog> open(const std::filesystem::path& file);

    void write(std::string_view path, const QueryParameters& parameters, int status,
               std::optional<std::string_view> fault);

private:
    explicit RequestLog(std::ofstream out) : out_(std::move(out)) {}

    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace daruvel
