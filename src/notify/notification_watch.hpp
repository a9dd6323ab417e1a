#pragma once

#include <QObject>

#include <cstdint>
#include <map>

namespace daruvel {

// Follows the notifications one process sent until each is closed or acted on, and opens the
// station of one whose action is chosen.
class NotificationWatch : public QObject {
    Q_OBJECT

public:
    void follow(uint notificationId, std::int64_t stationId);
    bool finished() const { return stations_.empty(); }

signals:
    void allFinished();

public slots:
    // The freedesktop service's signals.
    void onActionInvoked(uint notificationId, const QString& actionKey);
    void onNotificationClosed(uint notificationId, uint reason);

private:
    std::map<uint, std::int64_t> stations_;  // of the notifications still shown
};

}  // namespace daruvel
