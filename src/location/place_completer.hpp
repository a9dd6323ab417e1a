#pragma once

#include "model/expected.hpp"
#include "places/place_index.hpp"
#include "places/place_suggestion.hpp"

#include <QAbstractListModel>
#include <QThreadPool>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace daruvel {

// The live suggestions for the text of the place search field: the offline towns index at
// once, then what the online source finds, after them. A newer text supersedes an older
// one: the online answer of an older text is never shown. Main thread only; the online
// source runs on a worker thread.
class PlaceCompleter : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole };

    // Blocking, called off the main thread, ends early on a stop request; any failure is an
    // empty list.
    using OnlineSearch =
        std::function<std::vector<PlaceSuggestion>(std::string_view text, std::stop_token)>;

    static constexpr std::size_t offlineLimit = 10;

    // `index` must outlive the completer; without `online`, only the index answers.
    explicit PlaceCompleter(const PlaceIndex& index, OnlineSearch online = {},
                            QObject* parent = nullptr);
    // Stops the online search and waits for it.
    ~PlaceCompleter() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The whole text of the field. Blank (spaces and tabs only, or nothing) empties the
    // suggestions; a point typed as LAT,LON in decimal degrees is the one suggestion; any
    // other text is searched as typed.
    void update(const QString& text);

    const std::vector<PlaceSuggestion>& results() const { return results_; }

    // The suggestion shown at `row`, or "Lieu introuvable.".
    Expected<PlaceSuggestion, QString> resolve(int row) const;

private:
    void setResults(std::vector<PlaceSuggestion> results);
    void appendOnline(const std::vector<PlaceSuggestion>& found);

    const PlaceIndex& index_;
    const OnlineSearch online_;
    std::vector<PlaceSuggestion> results_;
    std::stop_source search_;
    // Last, so that it waits for the online search before anything it uses goes.
    QThreadPool pool_;
};

}  // namespace daruvel
