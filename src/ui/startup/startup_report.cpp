/*
 * Writes the start-up's times, memory and counts as one line of JSON, then emits finished, with an
 * empty text on success. The first frame is timed as the window swaps it, and the first load when
 * FirstLoadFrame reports it drawn. Memory and counts are read last, in write, once the settle
 * delay has passed.
 */
#include "ui/startup/startup_report.hpp"

#include "ui/startup/process_status.hpp"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace daruvel {

StartupReport::StartupReport(QQuickWindow& window, const StartupSequence& startup,
                             const StationStore& store, const QAbstractItemModel& markers,
                             QString file, std::chrono::milliseconds timeout,
                             std::chrono::milliseconds settleDelay, QObject* parent)
    : QObject(parent),
      store_(store),
      markers_(markers),
      file_(std::move(file)),
      settleDelay_(settleDelay),
      drawn_(window, startup, store, timeout)
{
    // Direct: the threaded render loop swaps on its own thread, and a queued call would add
    // the main thread's wait to the figure.
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            // A figure of 0 or more is already recorded: later frames leave here without reading
            // /proc.
            if (firstFrameMs_.load() >= 0) return;
            std::int64_t unset = -1;
            // The swap that replaces -1 is the one that records the CPU time. An unreadable age is
            // stored as 0, which also ends the recording.
            if (firstFrameMs_.compare_exchange_strong(
                    unset, processAge().value_or(std::chrono::milliseconds{}).count()))
                firstFrameCpuMs_ = processCpuTime().count();
        },
        Qt::DirectConnection);
    connect(&drawn_, &FirstLoadFrame::rendered, this, [this] {
        // Taken before the settle delay, which therefore does not count in the settled figures.
        drawnAt_ = processAge();
        drawnCpu_ = processCpuTime();
        QTimer::singleShot(settleDelay_, this, &StartupReport::write);
    });
    // The failure's text is passed on as the text of finished, and no file is written.
    connect(&drawn_, &FirstLoadFrame::failed, this, &StartupReport::finished);
}

void StartupReport::write()
{
    // Read before the JSON is built, so that the report's own allocations stay out of the figures.
    const auto memory = processMemory();
    if (!drawnAt_ || !memory) {
        emit finished(QStringLiteral("/proc illisible : pas de mesure."));
        return;
    }
    const QJsonObject report{
        {QStringLiteral("first_frame_ms"), static_cast<qint64>(firstFrameMs_.load())},
        {QStringLiteral("first_frame_cpu_ms"), static_cast<qint64>(firstFrameCpuMs_.load())},
        {QStringLiteral("settled_ms"), static_cast<qint64>(drawnAt_->count())},
        {QStringLiteral("settled_cpu_ms"), static_cast<qint64>(drawnCpu_.count())},
        {QStringLiteral("stations"), static_cast<qint64>(store_.stations().size())},
        {QStringLiteral("markers"), markers_.rowCount()},
        {QStringLiteral("rss_kb"), static_cast<qint64>(memory->residentKb)},
        {QStringLiteral("hwm_kb"), static_cast<qint64>(memory->peakResidentKb)},
        {QStringLiteral("anon_kb"), static_cast<qint64>(memory->anonymousKb)},
    };
    QFile out(file_);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n') < 0) {
        emit finished(QStringLiteral("Impossible d'écrire la mesure dans %1.").arg(file_));
        return;
    }
    emit finished({});
}

}  // namespace daruvel
