/*
 * Builds one session per opening of the place search sheet: a new completer over the index and the
 * online search goes into a new model, which works on the shared location, store and settings, and
 * the model goes into the session returned to QML.
 */
#include "ui/place_search/place_search_sheets.hpp"

#include <QQmlEngine>

namespace daruvel {

PlaceSearchSheets::PlaceSearchSheets(LocationManager& location, StationStore& store,
                                     SettingsFile& settings, IndexSource index,
                                     PlaceCompleter::OnlineSearch online,
                                     std::chrono::milliseconds positionWaitInterval,
                                     QObject* parent)
    : QObject(parent),
      location_(location),
      store_(store),
      settings_(settings),
      index_(index),
      online_(std::move(online)),
      positionWaitInterval_(positionWaitInterval)
{
}

PlaceSearchSession* PlaceSearchSheets::open(QObject* sheet, bool offersMyLocation)
{
    auto model = std::make_unique<PlaceSearchModel>(
        std::make_unique<PlaceCompleter>(index_(), online_), location_, store_, settings_);
    // Both are set before the session exists, so QML first meets a model already configured.
    model->setPositionWaitInterval(positionWaitInterval_);
    model->setOffersMyLocation(offersMyLocation);
    // Without a sheet, the session lives until this object is destroyed.
    auto* session = new PlaceSearchSession(std::move(model), sheet ? sheet : this);
    // Owned by the sheet, never by the QML engine's garbage collector.
    QQmlEngine::setObjectOwnership(session, QQmlEngine::CppOwnership);
    return session;
}

}  // namespace daruvel
