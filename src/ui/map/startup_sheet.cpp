/*
 * Reads the requested sheet from text and opens it once the first search has started and loading
 * is over. Both signals lead to the same check, so their order doesn't matter.
 */
#include "ui/map/startup_sheet.hpp"

#include <QRegularExpression>

namespace daruvel {

std::optional<StartupSheetRequest> StartupSheetRequest::parse(const QString& text)
{
    if (text == QStringLiteral("filters")) return StartupSheetRequest{};
    // Eighteen digits at most always fit a signed 64-bit number, so the conversion below can't
    // overflow.
    static const QRegularExpression detail(QStringLiteral("^detail(-large)?:([0-9]{1,18})$"));
    const auto match = detail.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return StartupSheetRequest{.sheet = Sheet::detail,
                               .stationId = match.captured(2).toLongLong(),
                               .large = !match.captured(1).isEmpty()};
}

StartupSheet::StartupSheet(const StartupSequence& startup, const StationStore& store,
                           MapScreenModel& map, StartupSheetRequest request, QObject* parent)
    : QObject(parent), startup_(startup), store_(store), map_(map), request_(request)
{
    connect(&startup_, &StartupSequence::searchStartedChanged, this, &StartupSheet::checkSettled);
    connect(&store_, &StationStore::isLoadingChanged, this, &StartupSheet::checkSettled);
    // Both conditions may already hold, and then no signal would come to tell.
    checkSettled();
}

void StartupSheet::checkSettled()
{
    if (done_ || !startup_.searchStarted() || store_.isLoading()) return;
    // Set before the sheet opens, so a signal raised meanwhile can't open it again.
    done_ = true;
    if (request_.sheet == StartupSheetRequest::Sheet::filters)
        map_.showFilters();
    else
        map_.select(request_.stationId, request_.large);
}

}  // namespace daruvel
