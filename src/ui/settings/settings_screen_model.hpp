#pragma once

#include "state/station_store.hpp"
#include "ui/detail/url_opener.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string_view>

namespace daruvel {

// The settings screen: the default fuel, the tank size and consumption steppers with their
// ranges, the app's version and the two links to the data source. Everything it shows is the
// store's; every change goes straight to the store, which saves it. Main thread only.
class SettingsScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList fuelLabels READ fuelLabels CONSTANT)
    Q_PROPERTY(int fuelIndex READ fuelIndex WRITE setFuelIndex NOTIFY fuelChanged)
    Q_PROPERTY(QString tankText READ tankText NOTIFY tankChanged)
    Q_PROPERTY(bool canIncreaseTank READ canIncreaseTank NOTIFY tankChanged)
    Q_PROPERTY(bool canDecreaseTank READ canDecreaseTank NOTIFY tankChanged)
    // The widest each can read, for the steppers' layout.
    Q_PROPERTY(QString widestTankText READ widestTankText CONSTANT)
    Q_PROPERTY(QString widestConsumptionText READ widestConsumptionText CONSTANT)
    Q_PROPERTY(QString consumptionText READ consumptionText NOTIFY consumptionChanged)
    Q_PROPERTY(bool canIncreaseConsumption READ canIncreaseConsumption NOTIFY consumptionChanged)
    Q_PROPERTY(bool canDecreaseConsumption READ canDecreaseConsumption NOTIFY consumptionChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString officialSiteLabel READ officialSiteLabel CONSTANT)
    Q_PROPERTY(QString datasetLabel READ datasetLabel CONSTANT)

public:
    // A closed range walked by a fixed step, as a stepper does.
    struct Range {
        double lower;
        double upper;
        double step;

        double increased(double value) const;
        double decreased(double value) const;
    };
    static constexpr Range tankRange{UserSettings::tankLitersRange.lower,
                                     UserSettings::tankLitersRange.upper, 5};
    static constexpr Range consumptionRange{UserSettings::consumptionRange.lower,
                                            UserSettings::consumptionRange.upper, 0.5};

    static constexpr std::string_view datasetHost = "data.economie.gouv.fr";
    static constexpr std::string_view datasetPath =
        "/explore/dataset/prix-des-carburants-en-france-flux-instantane-v2/";

    // `version` is the app's version, "—" when empty; `officialSiteHost` the domain of the
    // official price site.
    SettingsScreenModel(StationStore& store, UrlOpener& opener, QString officialSiteHost,
                        QString version, QObject* parent = nullptr);

    QStringList fuelLabels() const;
    int fuelIndex() const;
    void setFuelIndex(int index);

    QString tankText() const;
    static QString widestTankText();
    static QString widestConsumptionText();
    bool canIncreaseTank() const { return store_.tankLiters() < tankRange.upper; }
    bool canDecreaseTank() const { return store_.tankLiters() > tankRange.lower; }
    QString consumptionText() const;
    bool canIncreaseConsumption() const { return store_.consumption() < consumptionRange.upper; }
    bool canDecreaseConsumption() const { return store_.consumption() > consumptionRange.lower; }

    const QString& version() const { return version_; }
    QString officialSiteLabel() const;
    QString datasetLabel() const;
    QUrl officialSiteUrl() const;
    QUrl datasetUrl() const;

    Q_INVOKABLE void increaseTank();
    Q_INVOKABLE void decreaseTank();
    Q_INVOKABLE void increaseConsumption();
    Q_INVOKABLE void decreaseConsumption();
    Q_INVOKABLE void openOfficialSite();
    Q_INVOKABLE void openDataset();

signals:
    void fuelChanged();
    void tankChanged();
    void consumptionChanged();

private:
    StationStore& store_;
    UrlOpener& opener_;
    QString officialSiteHost_;
    QString version_;
};

}  // namespace daruvel
