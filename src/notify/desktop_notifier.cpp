/*
 * Shows desktop notifications over the D-Bus session bus and then stays to handle the user's
 * response. It subscribes to the service's signals, sends the notifications one by one, and
 * registers each returned id with its station in the watch. The delivery is reported through
 * `sent` before the wait, which ends when the watch has finished or patience runs out.
 */
#include "notify/desktop_notifier.hpp"

#include "notify/notification_text.hpp"
#include "notify/notification_watch.hpp"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace daruvel {
namespace {

// Also the name of the D-Bus interface, hence its use in both places of a call.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// In the notification standard, 0 replaces no earlier notification, -1 leaves the expiry to the
// server, and "default" is the action of a click on the notification itself.
QDBusMessage notifyCall(const DesktopNotification& notification)
{
    auto call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("org.daruvel.Daruvel")}};
    call << QStringLiteral("Daruvel") << 0U << QStringLiteral("daruvel")
         << QString::fromStdString(notificationSummary(notification.summary))
         << QString::fromStdString(notificationBody(notification.body))
         << QStringList{QStringLiteral("default"), QStringLiteral("Voir la station")} << hints
         << -1;
    return call;
}

}  // namespace

void notifyDesktop(std::span<const DesktopNotification> notifications,
                   std::chrono::milliseconds patience,
                   const std::function<void(const NotificationDelivery&)>& sent)
{
    if (notifications.empty()) return sent({});
    // Qt D-Bus delivers signals through an application's event loop.
    int argc = 1;
    char name[] = "daruvel";
    // Qt keeps references to argc and argv, so they are declared before the application and
    // outlive it.
    char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance()) application.emplace(argc, argv);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return sent({0, "Bus de session injoignable, pas de notification : " +
                            bus.lastError().message().toStdString()});
    }

    NotificationWatch watch;
    // Listening before the first call, so that no answer to it can be missed.
    bus.connect(service, path, service, QStringLiteral("ActionInvoked"), &watch,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(service, path, service, QStringLiteral("NotificationClosed"), &watch,
                SLOT(onNotificationClosed(uint, uint)));
    NotificationDelivery delivery;
    for (const DesktopNotification& notification : notifications) {
        const QDBusReply<uint> reply = bus.call(notifyCall(notification));
        if (!reply.isValid()) {
            delivery.problem = "Service de notifications injoignable, pas de notification : " +
                               reply.error().message().toStdString();
            // Notifications accepted before the failure stay counted and watched.
            break;
        }
        watch.follow(reply.value(), notification.stationId);
        ++delivery.accepted;
    }
    sent(delivery);

    QEventLoop loop;
    QObject::connect(&watch, &NotificationWatch::allFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    // A quit() before exec() has no effect, so a watch that has already finished must not enter
    // the loop.
    if (!watch.finished()) loop.exec();
}

}  // namespace daruvel
