#pragma once

#include "alerts/alert_timer.hpp"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <string>

namespace daruvel {

// The "Alertes de prix" switch: the systemd user timer that runs the checks, read and turned
// on or off on a worker thread (systemctl can take a while, or hang without a user session).
// After a failure it shows the state the timer really ended in, and says why, in French. Main
// thread only.
class AlertTimerSwitch : public QObject {
    Q_OBJECT
    // The timer is on, or being turned on.
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // Why the last reading or switch failed; empty when it worked.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // Under the switch: why it failed, else what it does.
    Q_PROPERTY(QString explanation READ explanation NOTIFY changed)

public:
    // What the switch drives; blocking, run on a worker thread. Tests give a fake.
    struct Timer {
        std::function<AlertTimerOutcome(bool on)> turn;
        // Absent when it cannot tell.
        std::function<std::optional<bool>()> enabled;
    };
    // The systemd user timer of the package, checking the alerts of these folders.
    static Timer systemdTimer(AlertTimerFolders folders);

    // Reads nothing yet: systemctl runs only once the switch is shown.
    explicit AlertTimerSwitch(Timer timer, QObject* parent = nullptr);
    // Waits for the running reading or switch.
    ~AlertTimerSwitch() override;

    bool on() const { return on_; }
    bool busy() const { return pending_ > 0; }
    QString message() const { return message_; }
    QString explanation() const;

    // Reads the timer's state on the worker, each time the switch is shown: the command-line
    // tool may have turned it since.
    Q_INVOKABLE void readState();
    Q_INVOKABLE void turn(bool on);

signals:
    void changed();

private:
    // Runs `work` on the worker, then `finish` with its result on this object's thread.
    template <class Work, class Finish>
    void run(Work work, Finish finish);

    Timer timer_;
    bool on_ = false;
    int pending_ = 0;
    QString message_;
    QThreadPool worker_;
};

}  // namespace daruvel
