#pragma once

#include "ui/startup/first_load_frame.hpp"

#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <chrono>

namespace daruvel {

// Saves a PNG of the window once the first load has settled and been drawn (FirstLoadFrame),
// then reports done. Reports failure when that takes longer than the timeout or the file
// cannot be written.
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
    void save();

    QQuickWindow& window_;
    QString file_;
    FirstLoadFrame frame_;
};

}  // namespace daruvel
