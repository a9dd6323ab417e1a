#pragma once

#include "state/station_store.hpp"
#include "ui/filters/filters_draft.hpp"
#include "ui/filters/filter_choice.hpp"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace daruvel {

// The filters sheet: every control over a working copy of the store's filters, taken when the
// sheet opens (this object's construction). Only apply() writes to the store; dropping the
// object discards the edits. Main thread only.
class FiltersModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList fuelLabels READ fuelLabels CONSTANT)
    Q_PROPERTY(int fuelIndex READ fuelIndex WRITE setFuelIndex NOTIFY changed)

    Q_PROPERTY(double radiusMinimum MEMBER radiusMinimum CONSTANT)
    Q_PROPERTY(double radiusMaximum MEMBER radiusMaximum CONSTANT)
    Q_PROPERTY(double radiusStep MEMBER radiusStep CONSTANT)
    Q_PROPERTY(double radiusKm READ radiusKm WRITE setRadiusKm NOTIFY changed)
    // Markdown: the number and unit in bold.
    Q_PROPERTY(QString radiusText READ radiusText NOTIFY changed)
    Q_PROPERTY(QStringList sortLabels READ sortLabels CONSTANT)
    Q_PROPERTY(int sortIndex READ sortIndex WRITE setSortIndex NOTIFY changed)

    Q_PROPERTY(bool hasMaxPrice READ hasMaxPrice WRITE setHasMaxPrice NOTIFY changed)
    Q_PROPERTY(double maxPriceMinimum MEMBER maxPriceMinimum CONSTANT)
    Q_PROPERTY(double maxPriceMaximum MEMBER maxPriceMaximum CONSTANT)
    Q_PROPERTY(double maxPriceStep MEMBER maxPriceStep CONSTANT)
    Q_PROPERTY(double maxPrice READ maxPrice WRITE setMaxPrice NOTIFY changed)
    // Markdown: the price in bold.
    Q_PROPERTY(QString maxPriceText READ maxPriceText NOTIFY changed)
    Q_PROPERTY(QStringList ageLabels READ ageLabels CONSTANT)
    Q_PROPERTY(int ageIndex READ ageIndex WRITE setAgeIndex NOTIFY changed)
    Q_PROPERTY(bool hideShortages READ hideShortages WRITE setHideShortages NOTIFY changed)

    Q_PROPERTY(bool openNow READ openNow WRITE setOpenNow NOTIFY changed)
    Q_PROPERTY(bool only24h READ only24h WRITE setOnly24h NOTIFY changed)
    Q_PROPERTY(QStringList roadLabels READ roadLabels CONSTANT)
    Q_PROPERTY(int roadIndex READ roadIndex WRITE setRoadIndex NOTIFY changed)

    Q_PROPERTY(QString servicesHeader READ servicesHeader NOTIFY changed)
    // Each a FilterChoice, in catalogue order.
    Q_PROPERTY(QVariantList services READ services NOTIFY changed)
    Q_PROPERTY(QString brandsHeader READ brandsHeader NOTIFY changed)
    // Each a FilterChoice: the brands of the loaded stations and the chosen ones.
    Q_PROPERTY(QVariantList brands READ brands NOTIFY changed)
    Q_PROPERTY(QString brandsNote READ brandsNote CONSTANT)

    // How many stations the draft would list, before "Appliquer".
    Q_PROPERTY(QString matchingText READ matchingText NOTIFY changed)

public:
    static constexpr double radiusMinimum = StationFilters::minRadiusKm;
    static constexpr double radiusMaximum = StationFilters::maxRadiusKm;
    static constexpr double radiusStep = 1;
    static constexpr double maxPriceMinimum = StationFilters::minMaxPrice;
    static constexpr double maxPriceMaximum = StationFilters::maxMaxPrice;
    static constexpr double maxPriceStep = FiltersDraft::maxPriceStep;

    explicit FiltersModel(StationStore& store, QObject* parent = nullptr);

    // Read-only view of the working copy; the reference is valid as long as this object lives and
    // shows later edits.
    const FiltersDraft& draft() const { return draft_; }

    QStringList fuelLabels() const;
    int fuelIndex() const;
    void setFuelIndex(int index);
    double radiusKm() const { return draft_.draft.radiusKm; }
    void setRadiusKm(double km);
    QString radiusText() const;
    QStringList sortLabels() const;
    int sortIndex() const;
    void setSortIndex(int index);

    // There is no separate flag: the limit is on exactly when the optional holds a value.
    bool hasMaxPrice() const { return draft_.draft.maxPrice.has_value(); }
    void setHasMaxPrice(bool enabled);
    // Gives 0 while the limit is off, because the property is a plain double; read hasMaxPrice to
    // tell whether the number counts.
    double maxPrice() const { return draft_.draft.maxPrice.value_or(0); }
    // Has no effect while hasMaxPrice is false.
    void setMaxPrice(double price);
    QString maxPriceText() const;
    QStringList ageLabels() const;
    // -1 when the draft's age limit equals none of the choices, so the picker has no position to
    // show.
    int ageIndex() const;
    void setAgeIndex(int index);
    bool hideShortages() const { return draft_.draft.hideShortages; }
    void setHideShortages(bool hide);

    bool openNow() const { return draft_.draft.openNow; }
    void setOpenNow(bool open);
    bool only24h() const { return draft_.draft.only24h; }
    void setOnly24h(bool only);
    QStringList roadLabels() const;
    int roadIndex() const;
    void setRoadIndex(int index);

    QString servicesHeader() const;
    QVariantList services() const;
    QString brandsHeader() const;
    QVariantList brands() const;
    QString brandsNote() const;
    QString matchingText() const;

    Q_INVOKABLE void toggleService(int row);
    Q_INVOKABLE void toggleBrand(int row);
    // "Réinitialiser": the draft only; the sheet stays open.
    Q_INVOKABLE void reset();
    // "Appliquer": the whole draft into the store, a reload when the radius changed, then close.
    Q_INVOKABLE void apply();

signals:
    // Shared by the properties that can change, so one edit makes QML read them all again. Emit it
    // after the draft is updated, never before.
    void changed();
    // Emitted at the end of apply(); the owner of the sheet has to act on it, as this object does
    // not close anything.
    void closeRequested();

private:
    // Common path for setters that assign one field. setHasMaxPrice, toggleService and reset call
    // the draft's own methods instead and emit changed themselves.
    void edit(const std::function<void(StationFilters&)>& change);

    std::vector<std::string> brandNames() const;

    // Held by reference, so the store must outlive this object.
    StationStore& store_;
    FiltersDraft draft_;
};

}  // namespace daruvel
