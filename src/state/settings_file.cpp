#include "state/settings_file.hpp"

#include "settings/file_error_text.hpp"

#include <QDir>
#include <QFileInfo>

namespace daruvel {

SettingsFile::SettingsFile(DefaultsStore& store, QObject* parent) : QObject(parent), store_(store)
{
    // Writers replace the file by renaming a new one over it: the folder sees each of them,
    // while a watch on the file itself only sees edits in place and ends with the renamed file.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SettingsFile::readAgain);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SettingsFile::readAgain);
    watch();
    if (const auto& damage = store_.damageNotice()) setNotice(QString::fromStdString(*damage));
}

void SettingsFile::watch()
{
    const QString file = QString::fromStdString(store_.filePath().string());
    if (QFileInfo::exists(file) && !watcher_.files().contains(file)) watcher_.addPath(file);
    // Until the folder exists (the first save makes it), its nearest existing parent is watched.
    QString folder = QFileInfo(file).absolutePath();
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
}

void SettingsFile::readAgain()
{
    watch();
    if (store_.reload()) emit changedElsewhere();
}

void SettingsFile::saved(std::error_code result)
{
    if (result && !failing_) {
        setNotice(QStringLiteral("Réglage non enregistré (%1) : il vaut jusqu'à la fermeture "
                                 "de Daruvel.")
                      .arg(QString::fromStdString(fileErrorText(result))));
    }
    failing_ = static_cast<bool>(result);
}

void SettingsFile::setNotice(QString notice)
{
    notice_ = std::move(notice);
    emit noticeChanged();
}

}  // namespace daruvel
