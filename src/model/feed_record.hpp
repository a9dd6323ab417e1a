#pragma once

#include "model/expected.hpp"
#include "model/internet_date_time.hpp"
#include "model/station.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// One page of the feed and its records, field for field as the feed sends them.
struct RawGeom {
    double lon = 0;
    double lat = 0;

    friend bool operator==(const RawGeom&, const RawGeom&) = default;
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

    friend bool operator==(const RawRecord&, const RawRecord&) = default;
};

struct RawResponse {
    std::int64_t total_count = 0;
    std::vector<RawRecord> results;

    friend bool operator==(const RawResponse&, const RawResponse&) = default;
};

// Why a page did not decode; `message` is a French sentence naming the record and the key.
struct DecodingError {
    std::string message;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;
};

// Strict: a wrong JSON type or a missing required key anywhere fails the whole page, and so
// does a page of more than `maxRecords` records (the limit asked), before any is read.
// Missing and null both mean absent; unknown keys are ignored. Safe on any thread.
Expected<RawResponse, DecodingError> decodePage(std::string_view body, std::size_t maxRecords);

// The station a record describes, or nothing when it has no usable position.
// The rvalue form moves the record's texts into the station instead of copying them.
std::optional<Station> makeStation(const RawRecord& record);
std::optional<Station> makeStation(RawRecord&& record);

}  // namespace daruvel
