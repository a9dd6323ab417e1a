#pragma once

#include "state/station_store.hpp"
#include "ui/map/map_screen_model.hpp"
#include "ui/startup_sequence.hpp"

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace daruvel {

// A sheet of the map screen to open once the first load has settled (--open).
struct StartupSheetRequest {
    enum class Sheet : std::uint8_t { filters, detail };

    Sheet sheet = Sheet::filters;
    std::int64_t stationId = 0;  // detail only
    bool large = false;          // detail only: at the large height

    // "filters", "detail:ID" or "detail-large:ID"; absent otherwise.
    static std::optional<StartupSheetRequest> parse(const QString& text);

    friend bool operator==(const StartupSheetRequest&, const StartupSheetRequest&) = default;
};

// Opens the requested sheet on the map screen when the start-up search has been handed to
// the store and the store is no longer loading; once.
class StartupSheet : public QObject {
    Q_OBJECT

public:
    StartupSheet(const StartupSequence& startup, const StationStore& store, MapScreenModel& map,
                 StartupSheetRequest request, QObject* parent = nullptr);

private:
    void checkSettled();

    const StartupSequence& startup_;
    const StationStore& store_;
    MapScreenModel& map_;
    StartupSheetRequest request_;
    bool done_ = false;
};

}  // namespace daruvel
