#pragma once

#include "alerts/alert.hpp"
#include "model/station.hpp"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace daruvel {

// A price in euros per litre as a user types it: "1,749", "1.749", "1,749 €"; absent unless
// it is a number above 0 and below 10.
std::optional<double> parseLitrePrice(const QString& text);

// Why a typed threshold cannot be saved, in French; empty when it can. It must be a price
// within the range the command line takes, 0,800 € to 3,000 €.
QString thresholdProblem(const QString& text);

// The form behind "Créer une alerte" and the edit of an alert's threshold: the price, typed
// in French and checked before it is saved, and, for a station with a fuel in shortage, the
// choice of a restock alert instead. A price out of range is said as it is typed. Made by
// AlertsScreenModel, owned by QML.
class AlertDraft : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    // What the alert watches: the station's place, or the alert's own title.
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString fuelLabel READ fuelLabel CONSTANT)
    // "Aujourd'hui : 1,749 €" at the station; empty when it has no price for the fuel.
    Q_PROPERTY(QString todayText READ todayText CONSTANT)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY changed)
    Q_PROPERTY(bool offersRestock READ offersRestock CONSTANT)
    Q_PROPERTY(QString restockLabel READ restockLabel CONSTANT)
    Q_PROPERTY(bool restock READ restock WRITE setRestock NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    // Saves the rule; absent when it worked, else why not, in French.
    using Save = std::function<std::optional<QString>(const AlertRule&)>;

    // `priceRule` is a station or area price rule whose threshold the form edits, starting
    // from `seed`; `restock`, when present, is offered instead.
    AlertDraft(QString title, QString subject, AlertRule priceRule, std::optional<double> seed,
               std::optional<double> today, std::optional<RestockRule> restock, Save save,
               QObject* parent = nullptr);

    // A new alert on `fuel` at that station, seeded 2 cts under today's price.
    static AlertDraft* forStation(const Station& station, FuelType fuel, Save save);

    QString title() const { return title_; }
    QString subject() const { return subject_; }
    QString fuelLabel() const;
    QString todayText() const;
    QString priceText() const { return priceText_; }
    void setPriceText(const QString& text);
    bool offersRestock() const { return restockRule_.has_value(); }
    QString restockLabel() const;
    bool restock() const { return restock_; }
    void setRestock(bool restock);
    QString error() const { return error_; }

    // Saves the alert and emits `saved`; false, with the reason in `error`, when it could not.
    Q_INVOKABLE bool save();

signals:
    void changed();
    void saved();

private:
    std::optional<AlertRule> rule() const;

    QString title_;
    QString subject_;
    AlertRule priceRule_;
    std::optional<double> today_;
    std::optional<RestockRule> restockRule_;
    Save save_;
    QString priceText_;
    bool restock_ = false;
    QString error_;
};

}  // namespace daruvel
