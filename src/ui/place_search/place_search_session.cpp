/*
 * Takes over a place search model as its Qt child, deleted along with the session, and passes its
 * selection on as a QGeoCoordinate.
 */
#include "ui/place_search/place_search_session.hpp"

namespace daruvel {

PlaceSearchSession::PlaceSearchSession(std::unique_ptr<PlaceSearchModel> model, QObject* parent)
    : QObject(parent), model_(model.release())
{
    model_->setParent(this);
    connect(model_, &PlaceSearchModel::selected, this,
            [this](Coordinate coordinate, const QString& name) {
                emit chosen(QGeoCoordinate(coordinate.latitude, coordinate.longitude), name);
            });
}

}  // namespace daruvel
