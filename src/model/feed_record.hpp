#pragma once

#include "model/expected.hpp"
#include "model/station.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daruvel {

// One page of the feed and its records, field for field as the feed sends them.
struct RawGeom {
    double lon = 0;
    double lat = 0;
};

struct RawRecord {
    std::int64_t id = 0;
    std::optional<RawGeom> geom;
    std::optional<std::string> cp;
    std::optional<std::string> ville;
    std::optional<std::string> adresse;
    std::optional<std::string> pop;
    std::optional<std::string> departement;
    std::optional<double> gazole_prix;
    std::optional<std::string> gazole_maj;
    std::optional<double> sp95_prix;
    std::optional<std::string> sp95_maj;
    std::optional<double> e10_prix;
    std::optional<std::string> e10_maj;
    std::optional<double> sp98_prix;
    std::optional<std::string> sp98_maj;
    std::optional<double> e85_prix;
    std::optional<std::string> e85_maj;
    std::optional<double> gplc_prix;
    std::optional<std::string> gplc_maj;
    std::optional<std::string> carburants_rupture_temporaire;
    std::optional<std::string> horaires_automate_24_24;
    std::optional<std::vector<std::string>> services_service;
    std::optional<std::string> horaires;
};

struct RawResponse {
    std::int64_t total_count = 0;
    std::vector<RawRecord> results;
};

// Why a page did not decode; `message` is French and names the record and key.
struct DecodingError {
    std::string message;
};

// Strict: a wrong JSON type or a missing required key fails the whole page.
Expected<RawResponse, DecodingError> decodePage(std::string_view body);

// The station a record describes, or nothing when it has no usable position.
std::optional<Station> makeStation(const RawRecord& record);

// Strict RFC 3339 internet date-time without fractional seconds: 2024-05-13T06:41:00+00:00.
std::optional<Timestamp> parseInternetDateTime(std::string_view text);

}  // namespace daruvel
