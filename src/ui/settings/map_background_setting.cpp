/*
 * Presents the saved map background as a position in a menu and writes the choice back to the
 * settings. The labels and the backgrounds array must keep the same order, since the position
 * alone ties them together. The position found at construction is kept, to tell later whether the
 * choice differs from it.
 */
#include "ui/settings/map_background_setting.hpp"

#include <array>

namespace daruvel {

namespace {

// In the order the menu lists them.
constexpr std::array backgrounds{MapBackground::planIgn, MapBackground::openStreetMap,
                                 MapBackground::none};

}  // namespace

// index() reads settings_, so settings_ must stay declared before startIndex_.
MapBackgroundSetting::MapBackgroundSetting(SettingsFile& settings, QObject* parent)
    : QObject(parent), settings_(settings), startIndex_(index())
{
    connect(&settings_, &SettingsFile::changedElsewhere, this, &MapBackgroundSetting::indexChanged);
}

QStringList MapBackgroundSetting::labels() const
{
    return {QStringLiteral("Plan IGN"), QStringLiteral("OpenStreetMap"), QStringLiteral("Aucun")};
}

int MapBackgroundSetting::index() const
{
    const auto saved = settings_.settings().mapBackground();
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        if (backgrounds[i] == saved) return static_cast<int>(i);
    }
    // A saved background that the array lacks shows as the first entry, Plan IGN.
    return 0;
}

void MapBackgroundSetting::setIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(backgrounds.size()) || index == this->index()) return;
    // Saved before the signal, so that whoever reads index() on it finds the new choice.
    settings_.saved(
        settings_.settings().setMapBackground(backgrounds[static_cast<std::size_t>(index)]));
    emit indexChanged();
}

}  // namespace daruvel
