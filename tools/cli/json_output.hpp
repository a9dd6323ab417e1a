#pragma once

#include "cli/report.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace daruvel::cli {

// The report as one JSON document: a search with its centre, radius, fuel, sort and
// statistics, or a lookup with its stations alone.
std::string toJson(const Report& report);

// Indented by two. Feed texts are not always valid UTF-8; a bad byte must not cost the whole
// document.
std::string dump(const nlohmann::ordered_json& document);

}  // namespace daruvel::cli
