/*
 * Turns the field's text into list rows in two passes. update() cancels the older text's work,
 * then either settles the list at once (blank text or a typed point) or shows the index's matches
 * and starts the debounce timer. Its timeout, or retry(), runs searchOnline(), whose answer
 * finishOnline() merges below the rows already there. Rows change only through setResults() and
 * the online state only through setState(), so views and bindings are notified each time.
 */
#include "location/place_completer.hpp"

#include "model/coordinate.hpp"
#include "model/french_format.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace daruvel {

namespace {

bool isBlank(const QString& text)
{
    // True for empty text too, since all_of holds on an empty range.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// "48.8566, 2.3522": that point, as the place itself.
std::optional<PlaceSuggestion> coordinateSuggestion(QString text)
{
    // "48.8566, 2.3522" reaches the parser as "48.8566,2.3522"; tabs are left in.
    text.remove(u' ');
    const auto point = parseCoordinate(text.toStdString());
    if (!point) return std::nullopt;
    return PlaceSuggestion{formatCoordinate(*point), "Coordonnées", *point};
}

}  // namespace

PlaceCompleter::PlaceCompleter(const PlaceIndex& index, OnlineSearch online,
                               std::chrono::milliseconds debounce, QObject* parent)
    : QAbstractListModel(parent), index_(index), online_(std::move(online))
{
    debounce_.setSingleShot(true);
    debounce_.setInterval(debounce);
    connect(&debounce_, &QTimer::timeout, this, &PlaceCompleter::searchOnline);
}

int PlaceCompleter::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

QVariant PlaceCompleter::data(const QModelIndex& index, int role) const
{
    // Keeps the subscript below within results_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& suggestion = results_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case TitleRole:
            return QString::fromStdString(suggestion.title);
        case SubtitleRole:
            return QString::fromStdString(suggestion.subtitle);
        default:
            return {};
    }
}

QHash<int, QByteArray> PlaceCompleter::roleNames() const
{
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}};
}

void PlaceCompleter::update(const QString& text)
{
    // Whatever the older text still has to say is no longer wanted.
    searches_.stop();
    debounce_.stop();
    // Stays empty for blank text and typed points, which makes retry() do nothing for them.
    typed_.clear();
    if (isBlank(text)) {
        setResults({});
        setState(Online::idle);
        return;
    }
    if (auto point = coordinateSuggestion(text)) {
        setResults({std::move(*point)});
        setState(Online::idle);
        return;
    }
    typed_ = text.toStdString();
    setResults(index_.suggestions(typed_, offlineLimit));
    if (!online_) {
        setState(Online::answered);
        return;
    }
    setState(Online::waiting);
    debounce_.start();
}

void PlaceCompleter::retry()
{
    if (typed_.empty() || !online_) return;
    // Otherwise a timer still pending would start a second search for the same text.
    debounce_.stop();
    searchOnline();
}

bool PlaceCompleter::noResult() const
{
    return state_ == Online::answered && failureText_.isEmpty() && results_.empty();
}

void PlaceCompleter::searchOnline()
{
    setState(Online::searching);
    // The worker gets its own copy of the text, because update() may change typed_ while the
    // search runs.
    searches_.start(
        [this, typed = typed_](std::stop_token stop) { return online_(typed, std::move(stop)); },
        [this](const AddressSearchResult& found) { finishOnline(found); });
}

Expected<PlaceSuggestion, QString> PlaceCompleter::resolve(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= results_.size())
        return QStringLiteral("Lieu introuvable.");
    return results_[static_cast<std::size_t>(row)];
}

void PlaceCompleter::setResults(std::vector<PlaceSuggestion> results)
{
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

// Leaving out failureText clears the previous failure, so an error lasts only until the next state
// change.
void PlaceCompleter::setState(Online state, QString failureText)
{
    state_ = state;
    failureText_ = std::move(failureText);
    emit onlineStateChanged();
}

void PlaceCompleter::finishOnline(const AddressSearchResult& found)
{
    // A failure leaves the rows from the index in place.
    if (!found) {
        const auto text = addressSearchFailureText(found.error());
        setState(Online::answered, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        return;
    }
    // Merged in a copy, so views see a single reset. With 2 rows shown and 3 found, one of them
    // matching in title and subtitle, 4 remain; repeats within the online answer are dropped too.
    auto results = results_;
    for (const auto& suggestion : *found) {
        // A place both sources know is shown once, as the index has it.
        const bool shown = std::any_of(results.begin(), results.end(), [&](const auto& other) {
            return other.title == suggestion.title && other.subtitle == suggestion.subtitle;
        });
        if (!shown) results.push_back(suggestion);
    }
    setResults(std::move(results));
    setState(Online::answered);
}

}  // namespace daruvel
