#pragma once

#include "model/expected.hpp"
#include "places/address_geocoder.hpp"
#include "places/place_index.hpp"
#include "places/place_suggestion.hpp"
#include "state/newest_call.hpp"

#include <QAbstractListModel>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace daruvel {

// The live suggestions for the text of the place search field: the offline towns index at
// once, then what the online source finds, after them. The online source is asked once the
// text has stayed the same for `debounce` (it allows so many requests a second), and a newer
// text supersedes an older one: the online answer of an older text is never shown. From the
// text typed until the online source answers, `searching`, so that a list the towns left empty
// never shows as the answer; when it fails, `failureText` says why until retry() or a new text;
// when neither source finds anything, `noResult`. Main thread only; the online source runs on a
// worker thread.
class PlaceCompleter : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool searching READ searching NOTIFY onlineStateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY onlineStateChanged)
    Q_PROPERTY(bool noResult READ noResult NOTIFY onlineStateChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, SubtitleRole };

    // Blocking, called off the main thread, ends early on a stop request.
    using OnlineSearch =
        std::function<AddressSearchResult(std::string_view text, std::stop_token)>;

    static constexpr std::size_t offlineLimit = 10;
    static constexpr std::chrono::milliseconds defaultDebounce{300};

    // `index` must outlive the completer; without `online`, only the index answers.
    explicit PlaceCompleter(const PlaceIndex& index, OnlineSearch online = {},
                            std::chrono::milliseconds debounce = defaultDebounce,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The whole text of the field. Blank (spaces and tabs only, or nothing) empties the
    // suggestions; a point typed as LAT,LON in decimal degrees is the one suggestion; any
    // other text is searched as typed.
    void update(const QString& text);

    const std::vector<PlaceSuggestion>& results() const { return results_; }
    bool searching() const { return state_ == Online::waiting || state_ == Online::searching; }
    QString failureText() const { return failureText_; }
    bool noResult() const;

    // Asks the online source again for the current text, at once.
    Q_INVOKABLE void retry();

    // The suggestion shown at `row`, or "Lieu introuvable.".
    Expected<PlaceSuggestion, QString> resolve(int row) const;

signals:
    void onlineStateChanged();

private:
    enum class Online { idle, waiting, searching, answered };

    void searchOnline();
    void setResults(std::vector<PlaceSuggestion> results);
    void finishOnline(const AddressSearchResult& found);
    void setState(Online state, QString failureText = {});

    const PlaceIndex& index_;
    const OnlineSearch online_;
    std::vector<PlaceSuggestion> results_;
    std::string typed_;  // what the online source is or will be asked
    Online state_ = Online::idle;
    QString failureText_;
    QTimer debounce_;
    // Last, so that destruction stops the online search and waits for it before anything it
    // uses goes.
    NewestCall searches_{this};
};

}  // namespace daruvel
