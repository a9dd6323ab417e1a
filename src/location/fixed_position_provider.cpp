/*
 * Answers position requests with one fixed coordinate, and parses such a coordinate from text.
 * Both requests return before their signal is emitted, as a zero timer leaves it to the event
 * loop.
 */
#include "location/fixed_position_provider.hpp"

#include "model/parse_whole.hpp"

#include <QTimer>
#include <cmath>

namespace daruvel {

namespace {

std::optional<double> parseDegrees(std::string_view text, double limit)
{
    const auto value = parseWhole<double>(text);
    // NaN compares false with everything, so the limit test alone would let it through.
    if (!value || !std::isfinite(*value) || std::abs(*value) > limit) return std::nullopt;
    return value;
}

}  // namespace

FixedPositionProvider::FixedPositionProvider(Coordinate position, QObject* parent)
    : PositionProvider(parent), position_(position)
{
}

std::optional<Coordinate> FixedPositionProvider::parse(std::string_view text)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = parseDegrees(text.substr(0, comma), 90);
    // Only the first comma splits: "1,2,3" leaves "2,3" as the longitude text.
    const auto longitude = parseDegrees(text.substr(comma + 1), 180);
    if (!latitude || !longitude) return std::nullopt;
    return Coordinate{*latitude, *longitude};
}

PositionProvider::AuthorizationStatus FixedPositionProvider::authorizationStatus() const
{
    return AuthorizationStatus::authorizedWhenInUse;
}

void FixedPositionProvider::requestWhenInUseAuthorization()
{
    // Already granted; a platform still reports the status it has.
    QTimer::singleShot(0, this, &PositionProvider::authorizationChanged);
}

void FixedPositionProvider::requestLocation()
{
    // With `this` as context, Qt drops the call if the provider is destroyed first.
    QTimer::singleShot(0, this, [this] { emit positionsUpdated({position_}); });
}

}  // namespace daruvel
