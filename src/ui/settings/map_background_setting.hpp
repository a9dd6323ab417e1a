#pragma once

#include "state/settings_file.hpp"

#include <QObject>
#include <QStringList>

namespace daruvel {

// Réglages › Fond de carte: Plan IGN, OpenStreetMap or none, saved in the settings file. The
// maps read it as they start, so a change shows from the next start; `changed` says so.
class MapBackgroundSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    // Since the app started.
    Q_PROPERTY(bool changed READ changed NOTIFY indexChanged)

public:
    explicit MapBackgroundSetting(SettingsFile& settings, QObject* parent = nullptr);

    QStringList labels() const;
    int index() const;
    void setIndex(int index);
    bool changed() const { return index() != startIndex_; }

signals:
    void indexChanged();

private:
    SettingsFile& settings_;
    int startIndex_;
};

}  // namespace daruvel
