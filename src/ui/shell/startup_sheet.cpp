/*
 * Turns the text of a start-up request into a sheet, and opens it once the first search has
 * settled. The text is parsed into a request first; the object built with it then listens to the
 * start-up sequence and the store. Each of their signals runs the same check, which acts on the
 * request a single time, through the map, list, opener or trip model. A trip has its two names
 * looked up in the bundled place index before it is computed.
 */
#include "ui/shell/startup_sheet.hpp"

#include "places/place_index.hpp"
#include "ui/shared/to_qstring.hpp"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace daruvel {

std::optional<StartupSheetRequest> StartupSheetRequest::parse(const QString& text)
{
    if (text == QStringLiteral("filters")) return StartupSheetRequest{};
    for (const auto& [prefix, sheet] : {std::pair{QStringLiteral("places:"), Sheet::places},
                                        std::pair{QStringLiteral("list:"), Sheet::list}}) {
        // A prefix with nothing after it falls through to the patterns below, which do not match
        // it: "places:" alone gives no request.
        if (text.startsWith(prefix) && text.size() > prefix.size())
            return StartupSheetRequest{.sheet = sheet, .text = text.mid(prefix.size())};
    }
    // One semicolon with text on both sides: "trip:Lyon;Paris" gives Lyon as text and Paris as
    // arrival, while "trip:Lyon;" or a second semicolon does not match.
    static const QRegularExpression trip(QStringLiteral("^trip:([^;]+);([^;]+)$"));
    if (const auto match = trip.match(text); match.hasMatch())
        return StartupSheetRequest{
            .sheet = Sheet::trip, .text = match.captured(1), .arrival = match.captured(2)};
    // Eighteen digits fit a signed 64-bit integer, whose largest value has nineteen, so toLongLong
    // cannot overflow below.
    static const QRegularExpression detail(
        QStringLiteral("^(detail|detail-large|pushed):([0-9]{1,18})$"));
    const auto match = detail.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QString kind = match.captured(1);
    return StartupSheetRequest{
        .sheet = kind == QStringLiteral("pushed") ? Sheet::pushedDetail : Sheet::detail,
        .stationId = match.captured(2).toLongLong(),
        .large = kind == QStringLiteral("detail-large")};
}

StartupSheet::StartupSheet(const StartupSequence& startup, const StationStore& store,
                           MapScreenModel& map, StationListScreenModel& list,
                           StationOpener& opener, RouteScreenModel& trip,
                           StartupSheetRequest request, QObject* parent)
    : QObject(parent),
      startup_(startup),
      store_(store),
      map_(map),
      list_(list),
      opener_(opener),
      trip_(trip),
      request_(std::move(request))
{
    connect(&startup_, &StartupSequence::searchStartedChanged, this, &StartupSheet::checkSettled);
    connect(&store_, &StationStore::isLoadingChanged, this, &StartupSheet::checkSettled);
    // The search may have settled before this object was connected, and then no signal would come.
    checkSettled();
}

void StartupSheet::checkSettled()
{
    // The signals come in either order, and also when a load begins, so the whole state is read
    // anew each time.
    if (done_ || !startup_.searchStarted() || store_.isLoading()) return;
    // Set before acting, so that a signal raised by the action itself does not run the request
    // again.
    done_ = true;
    switch (request_.sheet) {
        case StartupSheetRequest::Sheet::filters:
            map_.showFilters();
            break;
        case StartupSheetRequest::Sheet::detail:
            opener_.open(request_.stationId, request_.large);
            break;
        case StartupSheetRequest::Sheet::places:
            map_.showPlaceSearch(request_.text);
            break;
        case StartupSheetRequest::Sheet::list:
            list_.setQuery(request_.text);
            break;
        case StartupSheetRequest::Sheet::pushedDetail:
            // The list holds the search's stations only: any other is opened, or said missing,
            // as a detail asked for by id is.
            if (std::ranges::find(store_.stations(), request_.stationId, &Station::id) !=
                store_.stations().end())
                list_.showDetail(request_.stationId);
            else
                opener_.open(request_.stationId, false);
            break;
        case StartupSheetRequest::Sheet::trip:
            computeTrip();
            break;
    }
}

void StartupSheet::computeTrip()
{
    // Both names are looked up even when the first is missing, so that one message can report the
    // two. An end that is found is set on the trip in either case.
    std::vector<std::pair<RouteScreenModel::End, QString>> notFound;
    for (const auto& [end, name] : {std::pair{RouteScreenModel::Departure, request_.text},
                                    std::pair{RouteScreenModel::Arrival, request_.arrival}}) {
        const auto places = PlaceIndex::bundled().suggestions(name.toStdString(), 1);
        if (places.empty()) {
            notFound.emplace_back(end, name);
            continue;
        }
        const Coordinate at = places.front().coordinate;
        trip_.choosePlace(end, QGeoCoordinate(at.latitude, at.longitude),
                          toQString(places.front().title));
    }
    if (notFound.empty())
        trip_.compute();
    else
        trip_.placesNotFound(notFound);
}

}  // namespace daruvel
