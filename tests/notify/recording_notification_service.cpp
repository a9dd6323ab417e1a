// A stand-in for the desktop's notification service on a private session bus: records each
// Notify call as a JSON line, then chooses the default action of the first notification and
// closes every one, as a user who clicks the first and dismisses the rest.
// Usage: recording-notification-service RECORD_FILE

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

// One string serves both as the bus name claimed in main and as the interface of the signals sent
// by emitSignal. The object path is shared in the same way, so signals leave from the path where
// the object is registered.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

class RecordingService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit RecordingService(const QString& recordFile) : record_(recordFile) {}

    // Append keeps the lines already in the file, so several runs can share one record.
    bool open() { return record_.open(QIODevice::WriteOnly | QIODevice::Append); }

public slots:
    // The return value becomes the D-Bus reply. A non-zero replacesId is recorded but not
    // honoured: the call still gets a new id.
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout)
    {
        const QJsonObject call{{QStringLiteral("appName"), appName},
                               {QStringLiteral("replacesId"), static_cast<int>(replacesId)},
                               {QStringLiteral("appIcon"), appIcon},
                               {QStringLiteral("summary"), summary},
                               {QStringLiteral("body"), body},
                               {QStringLiteral("actions"), QJsonArray::fromStringList(actions)},
                               {QStringLiteral("hints"), QJsonObject::fromVariantMap(hints)},
                               {QStringLiteral("expireTimeout"), expireTimeout}};
        // Compact JSON has no line breaks and escapes those inside strings, so one call stays one
        // line.
        record_.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
        // Without the flush, a reader could miss the call while this process is still running.
        record_.flush();
        const uint id = ++lastId_;
        // After the reply, as a user would.
        QTimer::singleShot(0, this, [this, id] {
            if (id == 1) emitSignal(QStringLiteral("ActionInvoked"), {id, QStringLiteral("default")});
            // Reason 2 means dismissed by the user, 3 closed by CloseNotification. The U suffix
            // matters: a plain int would be marshalled as a signed type, while the interface
            // declares unsigned.
            emitSignal(QStringLiteral("NotificationClosed"), {id, 2U});
        });
        return id;
    }

    QStringList GetCapabilities() const { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    void CloseNotification(uint id) { emitSignal(QStringLiteral("NotificationClosed"), {id, 3U}); }

private:
    void emitSignal(const QString& name, const QVariantList& arguments)
    {
        auto message = QDBusMessage::createSignal(path, service, name);
        message.setArguments(arguments);
        QDBusConnection::sessionBus().send(message);
    }

    QFile record_;
    uint lastId_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: recording-notification-service RECORD_FILE\n", stderr);
        return 2;
    }
    RecordingService recorder(QString::fromLocal8Bit(argv[1]));
    auto bus = QDBusConnection::sessionBus();
    // The name is claimed last, so a client that waits for it finds the object registered and the
    // record file open.
    if (!recorder.open() || !bus.registerObject(path, &recorder, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(service)) {
        std::fputs("recording-notification-service: cannot start\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}

#include "recording_notification_service.moc"
