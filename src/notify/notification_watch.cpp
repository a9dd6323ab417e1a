/*
 * Maps notification ids to stations and reacts to the service's signals. Choosing the action
 * starts the app but keeps the entry; only a close removes it and can lead to allFinished.
 */
#include "notify/notification_watch.hpp"

#include <QProcess>

namespace daruvel {

void NotificationWatch::follow(uint notificationId, std::int64_t stationId)
{
    stations_[notificationId] = stationId;
}

void NotificationWatch::onActionInvoked(uint notificationId, const QString& actionKey)
{
    const auto found = stations_.find(notificationId);
    if (found == stations_.end() || actionKey != QStringLiteral("default")) return;
    // The app, wherever PATH finds it, outlives this process.
    QProcess::startDetached(QStringLiteral("daruvel"),
                            {QStringLiteral("--open"),
                             QStringLiteral("detail:%1").arg(found->second)});
}

void NotificationWatch::onNotificationClosed(uint notificationId, uint /*reason*/)
{
    // Erasing yields 0 for an unknown or repeated id, so such a close cannot emit the signal
    // again.
    if (stations_.erase(notificationId) == 1 && stations_.empty()) emit allFinished();
}

}  // namespace daruvel
