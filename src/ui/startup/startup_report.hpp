#pragma once

#include "ui/startup/first_load_frame.hpp"

#include <QAbstractItemModel>
#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace daruvel {

// Measures a start of the app (--startup-report): the time from the process start to the
// first frame and the CPU time spent by then, then the time and CPU time to the first frame
// drawn after the first load (FirstLoadFrame with no delay: the markers are built in the frame
// that follows the load), and, once the settle delay has let what follows the load come to
// rest, the stations loaded, the markers on the map and the resident and anonymous memory. Writes them to the file as one JSON
// object and reports done.
class StartupReport : public QObject {
    Q_OBJECT

public:
    StartupReport(QQuickWindow& window, const StartupSequence& startup, const StationStore& store,
                  const QAbstractItemModel& markers, QString file, std::chrono::milliseconds timeout,
                  std::chrono::milliseconds settleDelay, QObject* parent = nullptr);

signals:
    // Empty on success, else why no report was written (French).
    void finished(const QString& error);

private:
    void write();

    const StationStore& store_;
    const QAbstractItemModel& markers_;
    QString file_;
    // Set on the render thread.
    std::atomic<std::int64_t> firstFrameMs_{-1};
    std::atomic<std::int64_t> firstFrameCpuMs_{-1};
    std::chrono::milliseconds settleDelay_;
    std::optional<std::chrono::milliseconds> drawnAt_;
    std::chrono::milliseconds drawnCpu_{};
    FirstLoadFrame drawn_;
};

}  // namespace daruvel
