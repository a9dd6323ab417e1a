#pragma once

#include "state/station_store.hpp"
#include "ui/startup_sequence.hpp"

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <chrono>

namespace daruvel {

// Saves a PNG of the window once the first load has settled (the start-up search handed to
// the store, the store no longer loading, a frame rendered after that), then reports done.
// Reports failure when that takes longer than the timeout or the file cannot be written.
// A settle delay lets what opens after the load (a sheet sliding in) come to rest first.
class FirstLoadScreenshot : public QObject {
    Q_OBJECT

public:
    FirstLoadScreenshot(QQuickWindow& window, const StartupSequence& startup,
                        const StationStore& store, QString file, std::chrono::milliseconds timeout,
                        std::chrono::milliseconds settleDelay = {}, QObject* parent = nullptr);

signals:
    // Empty on success, else why no screenshot was saved (French).
    void finished(const QString& error);

private:
    void checkSettled();
    void save();

    QQuickWindow& window_;
    const StartupSequence& startup_;
    const StationStore& store_;
    QString file_;
    QTimer timeout_;
    std::chrono::milliseconds settleDelay_;
    QMetaObject::Connection frame_;
    bool settled_ = false;
};

}  // namespace daruvel
