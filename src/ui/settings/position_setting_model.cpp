/*
 * Turns the position section of the settings into calls on two shared objects: the choice, which
 * holds a place or none, and the store, which searches around it. Nothing is cached here, so both
 * properties are read again from the choice whenever it signals a new place.
 */
#include "ui/settings/position_setting_model.hpp"

namespace daruvel {

PositionSettingModel::PositionSettingModel(PositionChoice& choice, StationStore& store,
                                           QObject* parent)
    : QObject(parent), choice_(choice), store_(store)
{
    connect(&choice_, &PositionChoice::placeChanged, this, &PositionSettingModel::changed);
}

QString PositionSettingModel::placeText() const
{
    const auto& place = choice_.place();
    return place ? QString::fromStdString(place->name) : QString::fromUtf8(choosePlaceText);
}

void PositionSettingModel::useSystem()
{
    // With no place chosen the system's positioning is already in use, so there is nothing to
    // switch.
    if (choice_.place()) choice_.useSystem();
}

void PositionSettingModel::choosePlace(const QGeoCoordinate& coordinate, const QString& name)
{
    const Coordinate at{coordinate.latitude(), coordinate.longitude()};
    choice_.choosePlace({name.toStdString(), at.latitude, at.longitude});
    store_.setReferenceLocation(at);
    store_.search(at, QStringLiteral("Autour de moi"), std::nullopt);
}

}  // namespace daruvel
