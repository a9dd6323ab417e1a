#pragma once

#include "location/location_manager.hpp"
#include "location/place_completer.hpp"
#include "places/recent_places.hpp"
#include "model/coordinate.hpp"
#include "state/settings_file.hpp"
#include "state/station_store.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

namespace daruvel {

// Everything the place search sheet does, for the sheet to bind to: the field's text and its
// suggestions, "Autour de moi" and the recent places while the field is empty, the choice
// of an entry (recorded among the recent places, then `selected`, then `closeRequested`) and
// the error shown when it fails. One model per opening of the sheet; main thread only.
class PlaceSearchModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(daruvel::PlaceCompleter* completer READ completer CONSTANT)
    // The "Autour de moi" row: only while the field is exactly empty.
    Q_PROPERTY(bool showsMyLocation READ showsMyLocation NOTIFY queryChanged)
    // The "Récents" section: while the field is exactly empty and a place is remembered.
    Q_PROPERTY(bool showsRecents READ showsRecents NOTIFY recentsShownChanged)
    Q_PROPERTY(QStringList recentNames READ recentNames NOTIFY recentsChanged)
    Q_PROPERTY(bool resolving READ resolving NOTIFY resolvingChanged)
    // Empty when there is no error.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    static constexpr int maxPositionWaits = 25;
    static constexpr std::chrono::milliseconds positionWaitInterval{200};

    // The completer becomes a child of the model; the shared objects and the settings' store
    // must outlive it.
    PlaceSearchModel(std::unique_ptr<PlaceCompleter> completer, LocationManager& location,
                     StationStore& store, SettingsFile& settings, QObject* parent = nullptr);

    const QString& query() const { return query_; }
    void setQuery(const QString& query);
    PlaceCompleter* completer() const { return completer_; }
    bool showsMyLocation() const { return offersMyLocation_ && query_.isEmpty(); }
    // Whether "Autour de moi" is offered at all: not where the position itself is chosen.
    void setOffersMyLocation(bool offers);
    bool showsRecents() const;
    QStringList recentNames() const;
    bool resolving() const { return resolving_; }
    const QString& errorText() const { return errorText_; }

    // The remembered places, newest first; none when what is stored cannot be read.
    std::vector<Recent> recents() const;

    // Remembers the place at the top of the recent places, then selects it.
    void choose(const QString& name, Coordinate coordinate);
    // The suggestion at `row` of the completer.
    Q_INVOKABLE void resolve(int row);
    // The recent place at `row` of recentNames.
    Q_INVOKABLE void chooseRecent(int row);
    // Asks for the device position and waits for it, without blocking, for about 5 s; once
    // found it becomes the store's reference location.
    Q_INVOKABLE void useMyLocation();

    // Tests shorten the pause between two looks at the position.
    void setPositionWaitInterval(std::chrono::milliseconds interval);

signals:
    void queryChanged();
    void recentsChanged();
    void recentsShownChanged();
    void resolvingChanged();
    void errorTextChanged();

    // A place was chosen; the caller searches around it.
    void selected(daruvel::Coordinate coordinate, const QString& name);
    // The sheet is done and should close.
    void closeRequested();

private:
    void lookForPosition();
    void finish(Coordinate coordinate, const QString& name);
    void setResolving(bool resolving);
    void setErrorText(const QString& text);

    PlaceCompleter* completer_;
    LocationManager& location_;
    StationStore& store_;
    SettingsFile& settings_;
    QString query_;
    bool offersMyLocation_ = true;
    bool resolving_ = false;
    QString errorText_;
    QTimer positionWait_;
    int waitsLeft_ = 0;
};

}  // namespace daruvel
