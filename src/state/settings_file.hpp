#pragma once

#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <system_error>

namespace daruvel {

// The settings file as the app shares it with the CLI: reads it again when another process
// changes it, and turns failed saves into one message the screens show. One instance for the
// life of the app, on the main thread.
class SettingsFile : public QObject {
    Q_OBJECT
    // What the user should be told about the settings file; empty while nothing.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    explicit SettingsFile(DefaultsStore& store, QObject* parent = nullptr);

    UserSettings settings() const { return UserSettings(store_); }
    const QString& notice() const { return notice_; }

    // The result of each save. Failures are told once, at the first of a run of them; the
    // value stays for the session (DefaultsStore keeps it).
    void saved(std::error_code result);

signals:
    // Another process changed the file; its values have been read again.
    void changedElsewhere();
    void noticeChanged();

private:
    void watch();
    void readAgain();
    void setNotice(QString notice);

    DefaultsStore& store_;
    QFileSystemWatcher watcher_;
    bool failing_ = false;
    QString notice_;
};

}  // namespace daruvel
