#pragma once

// The core value types that travel in Qt properties and variants. Declared once here, for
// every Qt layer: a second declaration of the same type would not compile.

#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "model/coordinate.hpp"
#include "ranking/price_stats.hpp"
#include "ranking/station_filters.hpp"

#include <QMetaType>
#include <optional>

// std::vector<daruvel::Station> follows from Station: Qt declares std::vector of any
// declared type.
Q_DECLARE_METATYPE(daruvel::Station)
Q_DECLARE_METATYPE(daruvel::StationFilters)
Q_DECLARE_METATYPE(daruvel::PriceStats)
Q_DECLARE_METATYPE(daruvel::Coordinate)
Q_DECLARE_METATYPE(std::optional<daruvel::Coordinate>)
Q_DECLARE_METATYPE(std::optional<daruvel::Timestamp>)
