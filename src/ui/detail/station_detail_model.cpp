/*
 * Words a station's data for the detail screen and carries out its actions. The model keeps its
 * own copy of the station, replaced when the store's copy differs, and takes the fuel, tank and
 * ranking from the store at each call. figures() decides whether the place, average and real cost
 * come from the search or from the opening screen, and the badge, price comparison and cost
 * getters all go through it. Signals from the store, its ranking, the favourites and the optional
 * figures source are merged into one `changed`, which makes the view read everything again.
 */
#include "ui/detail/station_detail_model.hpp"

#include "model/station_name.hpp"

#include "model/french_format.hpp"
#include "ui/detail/fuel_dot_color.hpp"
#include "ui/shared/to_qstring.hpp"
#include "ui/shared/unbroken.hpp"
#include "ui/style/palette.hpp"
#include "ui/style/price_color.hpp"
#include "ui/style/service_icon.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace daruvel {

namespace {

QVariant badge(QString text, const char* symbol, QRgb color)
{
    return QVariant::fromValue(
        DetailBadge{std::move(text), QString::fromLatin1(symbol), QColor::fromRgba(color)});
}

// For literal labels, decoded as UTF-8 because of accents such as in "Fermé"; symbol names are
// plain ASCII, so Latin-1 is enough for them.
QVariant badge(const char* label, const char* symbol, QRgb color)
{
    return badge(QString::fromUtf8(label), symbol, color);
}

struct NavigationChoice {
    NavigationApp app;
    const char* title;
    const char* symbol;
};

// The order is a contract: navigationRows() lists the entries in it and openNavigation(int) uses
// the row number as an index here.
constexpr std::array<NavigationChoice, 3> navigationTable{{
    {NavigationApp::plans, "Plans", "map.fill"},
    {NavigationApp::googleMaps, "Google Maps", "arrow.triangle.turn.up.right.circle.fill"},
    {NavigationApp::waze, "Waze", "car.fill"},
}};

}  // namespace

StationDetailModel::StationDetailModel(Station station, StationStore& store,
                                       FavoritesStore& favorites, UrlOpener& opener,
                                       ExternalHosts hosts, StationStore::Now now,
                                       const StationFiguresSource* figures, QObject* parent)
    : QObject(parent),
      station_(std::move(station)),
      store_(store),
      favorites_(favorites),
      opener_(opener),
      hosts_(std::move(hosts)),
      now_(std::move(now)),
      figuresSource_(figures)
{
    // The ranking changes with everything the detail reads from the store.
    connect(&store_.visible(), &VisibleStationsView::changed, this, &StationDetailModel::changed);
    // A detail open when the store's copy of its station changes (its OpenStreetMap name has
    // come, a reload brought new prices) shows what the rows show.
    connect(&store_, &StationStore::stationsChanged, this, [this] {
        const auto& stations = store_.stations();
        const auto found = std::ranges::find(stations, station_.id, &Station::id);
        // A station that has left the store keeps its last known copy, so an open detail does not
        // go blank. An identical copy emits nothing, which spares the view a useless refresh.
        if (found == stations.end() || *found == station_) return;
        station_ = *found;
        emit changed();
    });
    // This is also how the star is redrawn after toggleFavorite(), which emits nothing itself.
    connect(&favorites_, &FavoritesStore::idsChanged, this, &StationDetailModel::changed);
    if (figuresSource_)
        connect(figuresSource_, &StationFiguresSource::changed, this, &StationDetailModel::changed);
}

// When a source is set but no longer ranks the station, the result is an empty StationFigures: no
// place badge, no average, no real cost and no way rows, while the station's own prices still
// show.
StationFigures StationDetailModel::figures() const
{
    // A screen's own figures stand alone: without them the search's would say other numbers.
    if (figuresSource_) return figuresSource_->figures(station_.id).value_or(StationFigures{});
    return {.placeText = toQString(formatDistance(store_.distanceKm(station_))),
            .stats = store_.visible().ranked().stats,
            .realCost = store_.realCost(station_),
            .realCostLabel = QStringLiteral("Coût réel (avec aller\u2011retour)")};
}

QString StationDetailModel::title() const
{
    // A station without a title of its own is headed by its city, with the words capitalized.
    return toQString(station_.title().value_or(capitalizeWords(station_.city)));
}

QString StationDetailModel::address() const
{
    return toQString(capitalizeWords(station_.address));
}

QString StationDetailModel::cityLine() const
{
    return toQString(station_.cityLine());
}

QVariantList StationDetailModel::badges() const
{
    QVariantList badges;
    if (QString place = figures().placeText; !place.isEmpty())
        badges.append(badge(std::move(place), "location.fill", palette::blue));
    if (station_.is24h) badges.append(badge("24/24", "clock.fill", palette::purple));
    if (station_.isHighway) badges.append(badge("Autoroute", "road.lanes", palette::orange));

    // An undecided schedule gets no badge.
    const std::optional<bool> open = station_.isOpen(now_());
    // `open` is compared with true and false separately because an empty optional equals neither;
    // testing it as a condition would only tell whether it holds a value.
    if (open == true) badges.append(badge("Ouvert", "checkmark.circle.fill", palette::green));
    if (open == false) badges.append(badge("Fermé", "xmark.circle.fill", palette::red));
    return badges;
}

QString StationDetailModel::priceHeader() const
{
    return toQString(label(fuel())) + QStringLiteral(" – votre plein");
}

QString StationDetailModel::priceText() const
{
    const auto value = price();
    return value ? toQString(formatPrice(*value)) : QString();
}

QColor StationDetailModel::priceColor() const
{
    // The qualifier is needed: inside the class, plain priceColor would find this member, which
    // takes no arguments, and not the free function.
    return daruvel::priceColor(price().value_or(0), stats());
}

QString StationDetailModel::deltaText() const
{
    const auto value = price();
    const auto spread = stats();
    if (!value || !spread) return {};
    return toQString(formatCentsDelta(*value - spread->average)) + QStringLiteral(" vs\u00A0moy.");
}

QColor StationDetailModel::deltaColor() const
{
    const auto value = price();
    const auto spread = stats();
    // A price equal to the average counts as cheaper and is green. Red is also the value without a
    // price or an average, but deltaText() is then empty.
    const bool cheaper = value && spread && *value <= spread->average;
    return QColor::fromRgba(cheaper ? palette::green : palette::red);
}

QString StationDetailModel::tankLabel() const
{
    // Drops the fraction for the label only: 45.5 litres reads "Plein de 45 L", while tankValue()
    // multiplies the price by 45.5.
    const auto liters = static_cast<long long>(std::trunc(store_.tankLiters()));
    return QStringLiteral("Plein de %1 L").arg(liters);
}

QString StationDetailModel::tankValue() const
{
    const auto value = price();
    return value ? toQString(formatEuros(store_.tankLiters() * *value)) : QString();
}

QString StationDetailModel::savingText() const
{
    const auto value = price();
    const auto spread = stats();
    // Strictly below the average, so that a saving of zero gives no row. With an average of 1.80,
    // a price of 1.75 and 40 litres, the saving is 0.05 × 40 = 2 euros.
    if (!value || !spread || !(*value < spread->average)) return {};
    return toQString(formatEuros((spread->average - *value) * store_.tankLiters()));
}

QString StationDetailModel::realCostText() const
{
    const auto cost = figures().realCost;
    return cost ? toQString(formatEuros(*cost)) : QString();
}

QVariantList StationDetailModel::wayRows() const
{
    QVariantList rows;
    for (const CostRow& row : figures().wayRows) rows.append(QVariant::fromValue(row));
    return rows;
}

QString StationDetailModel::updatedText() const
{
    const auto& entry = station_.prices[fuel()];
    return entry ? toQString(formatRelativeDate(entry->updatedAt, now_())) : QString();
}

bool StationDetailModel::hasShortage() const
{
    // Needs a price as well as a shortage, unlike the `shortage` flag in fuelRows(), which is set
    // for unpriced fuels too.
    return hasPrice() && station_.temporaryShortages.contains(fuel());
}

QVariantList StationDetailModel::fuelRows() const
{
    QVariantList rows;
    // Taken once, so that the ages in all the rows are measured from the same instant.
    const Timestamp now = now_();
    for (const FuelType each : allFuelTypes) {
        const auto& entry = station_.prices[each];
        rows.append(QVariant::fromValue(FuelPriceRow{
            .fuel = toQString(rawValue(each)),
            .label = toQString(label(each)),
            .dotColor = QColor::fromRgba(fuelDotColor(each)),
            .selected = each == fuel(),
            .priceText = entry ? toQString(formatPrice(entry->price)) : QString(),
            .updatedText = entry ? toQString(formatRelativeDate(entry->updatedAt, now)) : QString(),
            .shortage = station_.temporaryShortages.contains(each),
        }));
    }
    return rows;
}

QVariantList StationDetailModel::hours() const
{
    QVariantList days;
    // A station open around the clock has no timetable to list even if it carries a schedule; its
    // "24/24" badge says it instead.
    if (!station_.schedule || station_.is24h) return days;
    for (const DaySchedule& day : station_.schedule->days())
        days.append(
            QVariant::fromValue(DayHoursRow{toQString(day.name), toQString(day.hoursText())}));
    return days;
}

QVariantList StationDetailModel::services() const
{
    // Plain byte order of UTF-8 is code-point order.
    std::vector<std::string_view> names(station_.services.begin(), station_.services.end());
    // Sorts views that borrow the strings in station_.services, leaving the station itself
    // untouched. They are used only within this call, before station_ can be replaced.
    std::ranges::sort(names);
    QVariantList rows;
    for (const std::string_view name : names)
        rows.append(QVariant::fromValue(ServiceRow{toQString(name), serviceIcon(toQString(name))}));
    return rows;
}

QString StationDetailModel::sourceText() const
{
    QString text = QStringLiteral("Source : ") + unbroken(toQString(hosts_.officialSiteHost)) +
                   QStringLiteral(" (données ouvertes, mises à jour par les stations).");
    // The OpenStreetMap credit goes with the name: when title() falls back to the city, nothing
    // from there is shown and the line is left out.
    if (station_.title())
        text += QStringLiteral("\nNom : ") + toQString(std::string(openStreetMapAttribution));
    return text;
}

bool StationDetailModel::isFavorite() const
{
    return favorites_.contains(station_.id);
}

QString StationDetailModel::favoriteSymbol() const
{
    return isFavorite() ? QStringLiteral("star.fill") : QStringLiteral("star");
}

QString StationDetailModel::shareText() const
{
    // Qualified to reach the free function that this member's name hides.
    return toQString(daruvel::shareText(station_, fuel(), hosts_));
}

QVariantList StationDetailModel::navigationRows() const
{
    QVariantList rows;
    for (const NavigationChoice& choice : navigationTable)
        rows.append(QVariant::fromValue(
            NavigationRow{QString::fromUtf8(choice.title), QString::fromLatin1(choice.symbol)}));
    return rows;
}

void StationDetailModel::openNavigation(NavigationApp app)
{
    // Both links are built for the same station, so the web one leads to the same place when the
    // app cannot be opened.
    const AppLinks links = navigationLinks(app, station_, hosts_);
    openPreferringApp(opener_, toQString(links.app), toQString(links.web));
}

void StationDetailModel::openNavigation(int row)
{
    // Valid rows are 0 to 2, and others are ignored. The negative test must come before the cast
    // below, which would turn -1 into a huge index.
    if (row < 0 || row >= static_cast<int>(navigationTable.size())) return;
    openNavigation(navigationTable[static_cast<std::size_t>(row)].app);
}

void StationDetailModel::toggleFavorite()
{
    // The star follows through the store's idsChanged signal, so a toggle made elsewhere updates
    // this detail in the same way.
    favorites_.toggle(station_.id);
}

void StationDetailModel::share()
{
    // The clipboard belongs to the running QGuiApplication, so one must exist. The text is built
    // at this moment and carries the fuel chosen now.
    QGuiApplication::clipboard()->setText(shareText());
    emit shared(QString::fromUtf8(shareConfirmation));
}

}  // namespace daruvel
