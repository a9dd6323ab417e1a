#pragma once

#include "model/geo_box.hpp"
#include "model/station.hpp"
#include "model/station_name.hpp"
#include "names/overpass_client.hpp"
#include "names/request_backoff.hpp"
#include "storage/station_name_database.hpp"

#include <QObject>
#include <QThreadPool>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <span>
#include <string>
#include <vector>

namespace daruvel {

// The stations' OpenStreetMap names, in the background: an area's stored names at once, then,
// when they are missing or a week old, one request to Overpass, never two at a time and never
// before the pause a refusal asks for. Off the search's path: the store hands each load's
// stations over after showing them. Main thread only.
class StationNamer : public QObject {
    Q_OBJECT

public:
    // Names are kept in the local database of `directory`; an empty `endpoint` asks nobody.
    StationNamer(std::filesystem::path directory, std::string endpoint,
                 QObject* parent = nullptr);
    // Abandons the request under way and waits for the worker.
    ~StationNamer() override;

    // Keeps only the stations' ids and positions, all the names need, for the seconds the
    // worker may spend on Overpass: at a start, two loads of thousands of stations wait there.
    void nameArea(GeoBox area, std::span<const Station> stations);

signals:
    // Names the stations have now; emitted on the main thread.
    void namesKnown(const std::vector<daruvel::StationName>& names);

private:
    void post(std::vector<StationName> names);

    std::filesystem::path directory_;
    std::optional<OverpassClient> client_;
    SteadyClock clock_;
    RequestBackoff backoff_{clock_};                // the worker's
    std::optional<StationNameDatabase> database_;  // the worker's
    bool unusable_ = false;                         // the worker's
    std::stop_source stop_;
    QThreadPool worker_;
};

}  // namespace daruvel
