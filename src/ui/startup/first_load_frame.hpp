#pragma once

#include "state/station_store.hpp"
#include "ui/startup/startup_sequence.hpp"

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <chrono>

namespace daruvel {

// Signals once the first load has settled and been drawn: the start-up search handed to the
// store, the store no longer loading, then a frame rendered after the settle delay, which lets
// what comes after the load (the markers, a sheet sliding in) come to rest first. Fails when
// that takes longer than the timeout.
class FirstLoadFrame : public QObject {
    Q_OBJECT

public:
    FirstLoadFrame(QQuickWindow& window, const StartupSequence& startup, const StationStore& store,
                   std::chrono::milliseconds timeout, std::chrono::milliseconds settleDelay = {},
                   QObject* parent = nullptr);

signals:
    void rendered();
    void failed(const QString& error);  // French

private:
    void checkSettled();

    QQuickWindow& window_;
    const StartupSequence& startup_;
    const StationStore& store_;
    QTimer timeout_;
    std::chrono::milliseconds settleDelay_;
    QMetaObject::Connection frame_;
    bool settled_ = false;
};

}  // namespace daruvel
