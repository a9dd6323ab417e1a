#pragma once

#include "state/station_store.hpp"
#include "ui/list/station_list_screen_model.hpp"
#include "ui/map/map_screen_model.hpp"
#include "ui/route/route_screen_model.hpp"
#include "ui/shell/station_opener.hpp"
#include "ui/startup/startup_sequence.hpp"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace daruvel {

// What to show once the first load has settled (--open): a sheet of the map screen, the
// station list narrowed by a text, a station's detail pushed on the list, or a trip computed.
struct StartupSheetRequest {
    enum class Sheet : std::uint8_t { filters, detail, places, list, pushedDetail, trip };

    Sheet sheet = Sheet::filters;
    std::int64_t stationId = 0;  // detail and pushedDetail only
    bool large = false;          // detail only: at the large height
    QString text{};              // places: typed in the place search; list: the list's query
    QString arrival{};           // trip only: its arrival's place, `text` its departure's

    // "filters", "detail:ID", "detail-large:ID", "pushed:ID", "places:TEXT", "list:TEXT" or
    // "trip:FROM;TO" (two places of the towns index); absent otherwise.
    static std::optional<StartupSheetRequest> parse(const QString& text);

    friend bool operator==(const StartupSheetRequest&, const StartupSheetRequest&) = default;
};

// Opens the requested sheet or narrows the list when the start-up search has been handed to
// the store and the store is no longer loading; once.
class StartupSheet : public QObject {
    Q_OBJECT

public:
    StartupSheet(const StartupSequence& startup, const StationStore& store, MapScreenModel& map,
                 StationListScreenModel& list, StationOpener& opener, RouteScreenModel& trip,
                 StartupSheetRequest request, QObject* parent = nullptr);

private:
    void checkSettled();
    void computeTrip();

    const StartupSequence& startup_;
    const StationStore& store_;
    MapScreenModel& map_;
    StationListScreenModel& list_;
    StationOpener& opener_;
    RouteScreenModel& trip_;
    StartupSheetRequest request_;
    bool done_ = false;
};

}  // namespace daruvel
