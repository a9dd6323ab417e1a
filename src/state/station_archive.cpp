/*
 * Queues database work on a single-thread pool and opens the database inside the first task, so
 * opening it does not block the caller. Writes and reads both pass through run(), which gives each
 * task the open database or null, and signals go back through the event loop of this object's
 * thread.
 */
#include "state/station_archive.hpp"

#include "storage/database_file.hpp"

namespace daruvel {

StationArchive::StationArchive(std::filesystem::path directory, QObject* parent)
    : QObject(parent), directory_(std::move(directory))
{
    // One thread: the tasks run in the order they were asked, never two at once.
    worker_.setMaxThreadCount(1);
}

StationArchive::~StationArchive()
{
    // Queued tasks use this object's members, so they must all end before those are destroyed.
    worker_.waitForDone();
}

void StationArchive::storeLoad(std::shared_ptr<const std::vector<Station>> stations,
                               Timestamp storedAt,
                               std::optional<StoredSearch> search)
{
    run([stations = std::move(stations), storedAt,
         search = std::move(search)](StationDatabase* database) {
        if (!database) return;
        try {
            database->storeLoad(*stations, storedAt, search);
        } catch (const SqliteError&) {
            // The stations were shown; only their record is lost.
        }
    });
}

void StationArchive::run(std::function<void(StationDatabase*)> task)
{
    worker_.start([this, task = std::move(task)] {
        if (!database_ && !unusable_) {
            try {
                database_.emplace(directory_);
            } catch (const std::exception&) {
                // Remembered so that later tasks do not try to open it again.
                unusable_ = true;
            }
            if (database_ && database_->setAside()) {
                const auto text = QString::fromStdString(setAsideText(*database_->setAside()));
                QMetaObject::invokeMethod(
                    this, [this, text] { emit databaseSetAside(text); }, Qt::QueuedConnection);
            }
        }
        // Called even with null, because a read must still hand its empty result to the receiver.
        task(database_ ? &*database_ : nullptr);
    });
}

}  // namespace daruvel
