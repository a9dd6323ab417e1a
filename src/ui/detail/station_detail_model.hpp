#pragma once

#include "model/station.hpp"
#include "state/favorites_store.hpp"
#include "state/meta_types.hpp"
#include "state/station_store.hpp"
#include "ui/detail/detail_rows.hpp"
#include "ui/detail/station_figures.hpp"
#include "ui/detail/station_links.hpp"
#include "ui/detail/url_opener.hpp"
#include "settings/external_hosts.hpp"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace daruvel {

// Everything the station detail shows, ready to draw: the header with its badges, the chosen
// fuel's price and costs, all six prices, hours, services and the source line; and its
// actions: the three navigation links, sharing and the favourite star. Recomputed from the
// stores on each read; `changed` fires when any of them changes. Where the station stands,
// the average it is compared with and its real cost are the search's, or those of the screen
// that opened it when that screen gives its own (a trip's). Main thread only.
class StationDetailModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 stationId READ stationId CONSTANT)
    // The Station shown, for what is made from it (an alert).
    Q_PROPERTY(QVariant station READ stationValue NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString address READ address NOTIFY changed)
    Q_PROPERTY(QString cityLine READ cityLine NOTIFY changed)
    // Each a DetailBadge.
    Q_PROPERTY(QVariantList badges READ badges NOTIFY changed)

    Q_PROPERTY(bool hasPrice READ hasPrice NOTIFY changed)
    Q_PROPERTY(QString priceHeader READ priceHeader NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(QColor priceColor READ priceColor NOTIFY changed)
    Q_PROPERTY(QString deltaText READ deltaText NOTIFY changed)  // empty without stats
    Q_PROPERTY(QColor deltaColor READ deltaColor NOTIFY changed)
    Q_PROPERTY(QString tankLabel READ tankLabel NOTIFY changed)
    Q_PROPERTY(QString tankValue READ tankValue NOTIFY changed)
    Q_PROPERTY(QString savingText READ savingText NOTIFY changed)      // empty: no row
    Q_PROPERTY(QString realCostText READ realCostText NOTIFY changed)  // empty: no row
    Q_PROPERTY(QString realCostLabel READ realCostLabel NOTIFY changed)
    // Each a CostRow: what the way there adds (a trip's detour).
    Q_PROPERTY(QVariantList wayRows READ wayRows NOTIFY changed)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY changed)
    // The chosen fuel is priced yet reported out of stock.
    Q_PROPERTY(bool hasShortage READ hasShortage NOTIFY changed)

    // Each a FuelPriceRow, in the order of allFuelTypes.
    Q_PROPERTY(QVariantList fuelRows READ fuelRows NOTIFY changed)
    // Each a DayHoursRow; empty when the section is not shown.
    Q_PROPERTY(QVariantList hours READ hours NOTIFY changed)
    // Each a ServiceRow, in code-point order of the names.
    Q_PROPERTY(QVariantList services READ services NOTIFY changed)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY changed)
    // The "Y aller" rows, each a NavigationRow; openNavigation(row) follows one.
    Q_PROPERTY(QVariantList navigationRows READ navigationRows CONSTANT)

    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY changed)
    Q_PROPERTY(QString favoriteSymbol READ favoriteSymbol NOTIFY changed)
    Q_PROPERTY(QString shareText READ shareText NOTIFY changed)

public:
    // `figures`, when given, are the opening screen's and must outlive the model.
    StationDetailModel(Station station, StationStore& store, FavoritesStore& favorites,
                       UrlOpener& opener, ExternalHosts hosts,
                       StationStore::Now now = StationStore::systemNow,
                       const StationFiguresSource* figures = nullptr, QObject* parent = nullptr);

    static constexpr char shareConfirmation[] = "Copié dans le presse-papiers";

    qint64 stationId() const { return station_.id; }
    QVariant stationValue() const { return QVariant::fromValue(station_); }
    QString title() const;
    QString address() const;
    QString cityLine() const;
    QVariantList badges() const;

    bool hasPrice() const { return price().has_value(); }
    QString priceHeader() const;
    QString priceText() const;
    QColor priceColor() const;
    QString deltaText() const;
    QColor deltaColor() const;
    QString tankLabel() const;
    QString tankValue() const;
    QString savingText() const;
    QString realCostText() const;
    QString realCostLabel() const { return figures().realCostLabel; }
    QVariantList wayRows() const;
    QString updatedText() const;
    bool hasShortage() const;

    QVariantList fuelRows() const;
    QVariantList hours() const;
    QVariantList services() const;
    QString sourceText() const;
    QVariantList navigationRows() const;

    bool isFavorite() const;
    QString favoriteSymbol() const;
    QString shareText() const;

    // Driving directions to the station in that app, else on its website.
    void openNavigation(NavigationApp app);
    // The app of that row of navigationRows.
    Q_INVOKABLE void openNavigation(int row);
    Q_INVOKABLE void toggleFavorite();
    // Copies the share text to the clipboard, then reports it with `shared`.
    Q_INVOKABLE void share();

signals:
    void changed();
    // The share text is on the clipboard; the view shows shareConfirmation.
    void shared(const QString& confirmation);

private:
    FuelType fuel() const { return store_.filters().fuel; }
    std::optional<double> price() const { return station_.price(fuel()); }
    std::optional<PriceStats> stats() const { return figures().stats; }
    StationFigures figures() const;

    Station station_;
    StationStore& store_;
    FavoritesStore& favorites_;
    UrlOpener& opener_;
    ExternalHosts hosts_;
    StationStore::Now now_;
    const StationFiguresSource* figuresSource_;
};

}  // namespace daruvel
