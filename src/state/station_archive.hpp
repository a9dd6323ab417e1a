#pragma once

#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "storage/station_database.hpp"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace daruvel {

// The app's side of the local database: every write and read runs on one worker thread, in
// the order asked, so the screens never wait for the disk. Reads answer on the main thread.
// A database that cannot be opened or used makes writes do nothing and reads find nothing:
// the app then works from the feed alone. Main thread only, but for storeLoad, which a
// worker may call too.
class StationArchive : public QObject {
    Q_OBJECT

public:
    // The database is opened in `directory` by the first task.
    explicit StationArchive(std::filesystem::path directory, QObject* parent = nullptr);
    // Finishes the writes already asked for.
    ~StationArchive() override;

    // One load in one transaction; with a search, it becomes the last search. The stations are
    // shared, not copied: a load's thousands took the main thread a copy of their own.
    void storeLoad(std::shared_ptr<const std::vector<Station>> stations, Timestamp storedAt,
                   std::optional<StoredSearch> search = std::nullopt);

    // Runs `query` on the worker and hands its result to `done` on the main thread, unless
    // `receiver` is gone by then. A failing database gives the result type's empty value.
    template <class Query, class Done>
    void read(Query query, QObject* receiver, Done done);

signals:
    // Opening the database moved a damaged file aside; the French sentence that says so.
    void databaseSetAside(const QString& text);

private:
    // Runs the task on the worker with the database, or null when it cannot be used.
    void run(std::function<void(StationDatabase*)> task);

    std::filesystem::path directory_;
    std::optional<StationDatabase> database_;  // the worker's
    bool unusable_ = false;                    // the worker's
    QThreadPool worker_;
};

template <class Query, class Done>
void StationArchive::read(Query query, QObject* receiver, Done done)
{
    run([this, query = std::move(query), receiver = QPointer<QObject>(receiver),
         done = std::move(done)](StationDatabase* database) mutable {
        using Result = decltype(query(*database));
        Result result{};
        if (database) {
            try {
                result = query(*database);
            } catch (const SqliteError&) {
                // As if nothing were stored.
            }
        }
        // The receiver is checked where it lives, so it cannot go in between.
        QMetaObject::invokeMethod(
            this,
            [receiver, done = std::move(done), result = std::move(result)]() mutable {
                if (receiver) done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

}  // namespace daruvel
