#pragma once

#include "location/location_manager.hpp"
#include "location/place_completer.hpp"
#include "location/place_search_model.hpp"
#include "places/place_index.hpp"
#include "state/settings_file.hpp"
#include "state/station_store.hpp"
#include "ui/place_search/place_search_session.hpp"

#include <QObject>
#include <chrono>

namespace daruvel {

// Makes each opening of the place search sheet, for the map and list screens: a fresh
// field, suggestions and error every time, the recent places kept in the settings.
class PlaceSearchSheets : public QObject {
    Q_OBJECT

public:
    // The offline index, asked for at the first opening rather than at the start: building
    // the bundled one takes tens of milliseconds. What it returns must outlive this object.
    using IndexSource = const PlaceIndex& (*)();

    // `online` may be empty (the offline index only).
    PlaceSearchSheets(
        LocationManager& location, StationStore& store, SettingsFile& settings,
        IndexSource index, PlaceCompleter::OnlineSearch online,
        std::chrono::milliseconds positionWaitInterval = PlaceSearchModel::positionWaitInterval,
        QObject* parent = nullptr);

    // A new session, owned by `sheet` (the QML sheet that shows it), else by this object;
    // with "Autour de moi" unless the sheet chooses the position itself.
    Q_INVOKABLE daruvel::PlaceSearchSession* open(QObject* sheet, bool offersMyLocation = true);

private:
    LocationManager& location_;
    StationStore& store_;
    SettingsFile& settings_;
    IndexSource index_;
    PlaceCompleter::OnlineSearch online_;
    std::chrono::milliseconds positionWaitInterval_;
};

}  // namespace daruvel
