/*
 * Reads and switches the alert timer on a pool of one thread and brings each result back to the
 * object's own thread. readState and turn both go through run, which does the blocking work on the
 * worker and queues a finishing step. Only that thread touches on_, message_ and pending_, so they
 * need no lock.
 */
#include "ui/alerts/alert_timer_switch.hpp"

#include "alerts/alert_timer.hpp"
#include "ui/shared/to_qstring.hpp"

#include <QMetaObject>
#include <utility>

namespace daruvel {

AlertTimerSwitch::Timer AlertTimerSwitch::systemdTimer(AlertTimerFolders folders)
{
    return {
        .turn = [folders = std::move(folders)](bool on) { return switchAlertTimer(on, folders); },
        .enabled = alertTimerEnabled};
}

AlertTimerSwitch::AlertTimerSwitch(Timer timer, QObject* parent)
    : QObject(parent), timer_(std::move(timer))
{
    // One systemctl at a time, in the order asked.
    worker_.setMaxThreadCount(1);
}

void AlertTimerSwitch::readState()
{
    run(timer_.enabled, [this](std::optional<bool> enabled) {
        // A state that cannot be read is shown as off, with the message saying that it is unknown.
        on_ = enabled.value_or(false);
        if (!enabled)
            message_ = QStringLiteral("L'état des alertes est inconnu : le minuteur systemd de "
                                      "l'utilisateur ne répond pas.");
    });
}

QString AlertTimerSwitch::explanation() const
{
    if (!message_.isEmpty()) return message_;
    return QStringLiteral("Vérifie les alertes toutes les 30 minutes, même l'app fermée, et vous "
                          "prévient par une notification.");
}

AlertTimerSwitch::~AlertTimerSwitch()
{
    // Jobs on the worker use `this`, so they must end before the members go. A finishing step
    // still queued then is dropped by Qt along with its receiver.
    worker_.waitForDone();
}

void AlertTimerSwitch::turn(bool on)
{
    // The wanted state shows at once; the earlier one is kept to go back to when the outcome
    // cannot tell the real state.
    const bool before = on_;
    on_ = on;
    message_.clear();
    run([turn = timer_.turn, on] { return turn(on); },
        [this, before](const AlertTimerOutcome& outcome) {
            on_ = outcome.enabled.value_or(before);
            if (outcome.problem) message_ = toQString(*outcome.problem);
        });
}

template <class Work, class Finish>
void AlertTimerSwitch::run(Work work, Finish finish)
{
    // A count rather than a flag: with two jobs asked in a row it goes 1, 2, 1, 0, and busy holds
    // until the last has finished.
    ++pending_;
    emit changed();
    worker_.start([this, work = std::move(work), finish = std::move(finish)] {
        auto result = work();
        QMetaObject::invokeMethod(
            this,
            [this, finish, result = std::move(result)] {
                // Finishing before the count drops lets one `changed` announce both the new state
                // and the end of the work.
                finish(result);
                --pending_;
                emit changed();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace daruvel
