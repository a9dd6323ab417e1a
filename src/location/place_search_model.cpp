/*
 * Turns each action of the sheet into one outcome. A suggestion goes through resolve and choose, a
 * recent place through chooseRecent and choose, and both end in finish. The device position skips
 * choose: useMyLocation leads to lookForPosition, which finishes, starts the timer for another
 * look, or sets the error text. The recent places are decoded from the settings at each use, so no
 * copy here has to be kept in step.
 */
#include "location/place_search_model.hpp"

#include <utility>

namespace daruvel {

namespace {

QString myLocationName()
{
    return QStringLiteral("Autour de moi");
}

QString positionUnavailableText()
{
    return QStringLiteral(
        "Position indisponible. Autorisez la localisation du système, ou choisissez un lieu "
        "dans Réglages › Position.");
}

}  // namespace

PlaceSearchModel::PlaceSearchModel(std::unique_ptr<PlaceCompleter> completer,
                                   LocationManager& location, StationStore& store,
                                   SettingsFile& settings, QObject* parent)
    : QObject(parent),
      completer_(completer.release()),
      location_(location),
      store_(store),
      settings_(settings)
{
    completer_->setParent(this);
    // Single-shot because lookForPosition starts each wait itself, after checking waitsLeft_.
    positionWait_.setSingleShot(true);
    positionWait_.setInterval(positionWaitInterval);
    connect(&positionWait_, &QTimer::timeout, this, &PlaceSearchModel::lookForPosition);
}

void PlaceSearchModel::setQuery(const QString& query)
{
    // Stored before the signals go out, so that a binding that reads showsMyLocation or
    // showsRecents in answer sees the new text.
    query_ = query;
    emit queryChanged();
    emit recentsShownChanged();
    completer_->update(query_);
}

void PlaceSearchModel::setOffersMyLocation(bool offers)
{
    offersMyLocation_ = offers;
    // showsMyLocation is notified through queryChanged, so that signal is sent although the text
    // is the same.
    emit queryChanged();
}

bool PlaceSearchModel::showsRecents() const
{
    return query_.isEmpty() && !recents().empty();
}

QStringList PlaceSearchModel::recentNames() const
{
    QStringList names;
    for (const auto& recent : recents()) names.append(QString::fromStdString(recent.name));
    return names;
}

std::vector<Recent> PlaceSearchModel::recents() const
{
    return decodeRecents(settings_.settings().recentPlaces());
}

void PlaceSearchModel::choose(const QString& name, Coordinate coordinate)
{
    // encodeRecents gives empty bytes when it cannot write the list: the list is lost, the
    // choice still goes through.
    settings_.saved(settings_.settings().setRecentPlaces(
        encodeRecents(daruvel::chooseRecent(recents(), name.toStdString(), coordinate))));
    emit recentsChanged();
    emit recentsShownChanged();
    finish(coordinate, name);
}

void PlaceSearchModel::resolve(int row)
{
    setResolving(true);
    // Both sources give the coordinate with the suggestion, so resolving ends at once.
    const auto resolved = completer_->resolve(row);
    setResolving(false);
    if (resolved)
        choose(QString::fromStdString(resolved->title), resolved->coordinate);
    else
        setErrorText(resolved.error());
}

void PlaceSearchModel::chooseRecent(int row)
{
    // A copy of its own, so `recent` stays valid while choose rewrites the stored list.
    const auto recents = this->recents();
    if (row < 0 || static_cast<std::size_t>(row) >= recents.size()) return;
    const auto& recent = recents[static_cast<std::size_t>(row)];
    choose(QString::fromStdString(recent.name), {recent.lat, recent.lon});
}

void PlaceSearchModel::useMyLocation()
{
    location_.request();
    // The first look comes at once, then up to 25 more, 200 ms apart: 25 × 200 ms is the 5 s.
    // Another call starts the count afresh.
    waitsLeft_ = maxPositionWaits;
    lookForPosition();
}

void PlaceSearchModel::setPositionWaitInterval(std::chrono::milliseconds interval)
{
    positionWait_.setInterval(interval);
}

void PlaceSearchModel::lookForPosition()
{
    if (const auto position = location_.location()) {
        // Set before finish, so the store already has the position when `selected` goes out.
        store_.setReferenceLocation(position);
        // The device position is not a place to remember.
        finish(*position, myLocationName());
    } else if (waitsLeft_ > 0) {
        --waitsLeft_;
        positionWait_.start();
    } else {
        setErrorText(positionUnavailableText());
    }
}

void PlaceSearchModel::finish(Coordinate coordinate, const QString& name)
{
    // A place chosen during the wait ends it; otherwise a later look could select the device
    // position as well, or show an error.
    positionWait_.stop();
    emit selected(coordinate, name);
    emit closeRequested();
}

void PlaceSearchModel::setResolving(bool resolving)
{
    resolving_ = resolving;
    emit resolvingChanged();
}

void PlaceSearchModel::setErrorText(const QString& text)
{
    errorText_ = text;
    emit errorTextChanged();
}

}  // namespace daruvel
