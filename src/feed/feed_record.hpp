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

// `Text` owns the characters (RawRecord) or views them in the page being decoded (RawRecordView,
// which lives no longer than the decoding).
template <class Text>
struct BasicRawRecord {
    std::int64_t id = 0;
    std::optional<RawGeom> geom;
    std::optional<Text> cp;
    std::optional<Text> ville;
    std::optional<Text> adresse;
    std::optional<Text> pop;
    std::optional<Text> departement;
    std::optional<double> gazole_prix;
    std::optional<Text> gazole_maj;
    std::optional<double> sp95_prix;
    std::optional<Text> sp95_maj;
    std::optional<double> e10_prix;
    std::optional<Text> e10_maj;
    std::optional<double> sp98_prix;
    std::optional<Text> sp98_maj;
    std::optional<double> e85_prix;
    std::optional<Text> e85_maj;
    std::optional<double> gplc_prix;
    std::optional<Text> gplc_maj;
    std::optional<Text> carburants_rupture_temporaire;
    std::optional<Text> horaires_automate_24_24;
    std::optional<std::vector<Text>> services_service;
    std::optional<Text> horaires;

    friend bool operator==(const BasicRawRecord&, const BasicRawRecord&) = default;
};

using RawRecord = BasicRawRecord<std::string>;
using RawRecordView = BasicRawRecord<std::string_view>;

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
// The same into `station`, made by default where it is to stay; false, and `station` left as
// it was, when the record has no usable position.
bool makeStation(const RawRecordView& record, Station& station);

// A page as the feed client keeps it: the stations of its records, in their order.
struct StationPage {
    std::int64_t total_count = 0;
    std::vector<Station> stations;

    friend bool operator==(const StationPage&, const StationPage&) = default;
};

// decodePage, then makeStation of each record, in one pass: the records' texts are read where
// the parser holds them, and only those a station keeps are copied. Gives what the two steps
// give, and fails as decodePage does. A page of the feed's own shape is read by simdjson's
// On-Demand front end, without a document built; any other, by decodePage's DOM reader. The
// body is read in place, without a copy, when its spare capacity holds simdjson's padding
// (simdjson::SIMDJSON_PADDING bytes).
Expected<StationPage, DecodingError> decodeStationPage(const std::string& body,
                                                       std::size_t maxRecords);

}  // namespace daruvel
