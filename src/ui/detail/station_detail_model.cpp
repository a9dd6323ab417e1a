#include "ui/detail/station_detail_model.hpp"

#include "model/french_format.hpp"
#include "ui/detail/fuel_dot_color.hpp"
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

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

QVariantMap badge(const char* label, const char* symbol, QRgb color)
{
    return {{QStringLiteral("text"), QString::fromUtf8(label)},
            {QStringLiteral("symbol"), QString::fromLatin1(symbol)},
            {QStringLiteral("color"), QColor::fromRgba(color)}};
}

struct NavigationRow {
    NavigationApp app;
    const char* title;
    const char* symbol;
};

constexpr std::array<NavigationRow, 3> navigationTable{{
    {NavigationApp::plans, "Plans", "map.fill"},
    {NavigationApp::googleMaps, "Google Maps", "arrow.triangle.turn.up.right.circle.fill"},
    {NavigationApp::waze, "Waze", "car.fill"},
}};

}  // namespace

StationDetailModel::StationDetailModel(Station station, StationStore& store,
                                       FavoritesStore& favorites, UrlOpener& opener,
                                       ExternalHosts hosts, StationStore::Now now, QObject* parent)
    : QObject(parent),
      station_(std::move(station)),
      store_(store),
      favorites_(favorites),
      opener_(opener),
      hosts_(std::move(hosts)),
      now_(std::move(now))
{
    for (auto signal : {&StationStore::stationsChanged, &StationStore::filtersChanged,
                        &StationStore::tankLitersChanged, &StationStore::consumptionChanged,
                        &StationStore::referenceLocationChanged})
        connect(&store_, signal, this, &StationDetailModel::changed);
    connect(&favorites_, &FavoritesStore::idsChanged, this, &StationDetailModel::changed);
}

QString StationDetailModel::title() const
{
    return text(capitalizeWords(station_.city));
}

QString StationDetailModel::address() const
{
    return text(capitalizeWords(station_.address));
}

QString StationDetailModel::cityLine() const
{
    return text(station_.cityLine());
}

QVariantList StationDetailModel::badges() const
{
    QVariantList badges;
    QVariantMap distance = badge("", "location.fill", palette::blue);
    distance[QStringLiteral("text")] = text(formatDistance(store_.distanceKm(station_)));
    badges.append(distance);
    if (station_.is24h) badges.append(badge("24/24", "clock.fill", palette::purple));
    if (station_.isHighway) badges.append(badge("Autoroute", "road.lanes", palette::orange));

    // An undecided schedule gets no badge.
    const std::optional<bool> open = station_.isOpen(now_());
    if (open == true) badges.append(badge("Ouvert", "checkmark.circle.fill", palette::green));
    if (open == false) badges.append(badge("Fermé", "xmark.circle.fill", palette::red));
    return badges;
}

std::optional<PriceStats> StationDetailModel::stats() const
{
    return store_.stats(store_.visibleStations());
}

QString StationDetailModel::priceHeader() const
{
    return text(label(fuel())) + QStringLiteral(" – votre plein");
}

QString StationDetailModel::priceText() const
{
    const auto value = price();
    return value ? text(formatPrice(*value)) : QString();
}

QColor StationDetailModel::priceColor() const
{
    return daruvel::priceColor(price().value_or(0), stats());
}

QString StationDetailModel::deltaText() const
{
    const auto value = price();
    const auto spread = stats();
    if (!value || !spread) return {};
    return text(formatCentsDelta(*value - spread->average)) + QStringLiteral(" vs moy.");
}

QColor StationDetailModel::deltaColor() const
{
    const auto value = price();
    const auto spread = stats();
    const bool cheaper = value && spread && *value <= spread->average;
    return QColor::fromRgba(cheaper ? palette::green : palette::red);
}

QString StationDetailModel::tankLabel() const
{
    const auto liters = static_cast<long long>(std::trunc(store_.tankLiters()));
    return QStringLiteral("Plein de %1 L").arg(liters);
}

QString StationDetailModel::tankValue() const
{
    const auto value = price();
    return value ? text(formatEuros(store_.tankLiters() * *value)) : QString();
}

QString StationDetailModel::savingText() const
{
    const auto value = price();
    const auto spread = stats();
    if (!value || !spread || !(*value < spread->average)) return {};
    return text(formatEuros((spread->average - *value) * store_.tankLiters()));
}

QString StationDetailModel::realCostText() const
{
    const auto cost = store_.realCost(station_);
    return cost ? text(formatEuros(*cost)) : QString();
}

QString StationDetailModel::updatedText() const
{
    const auto& entry = station_.prices[fuel()];
    return entry ? text(formatRelativeDate(entry->updatedAt, now_())) : QString();
}

bool StationDetailModel::hasShortage() const
{
    return hasPrice() && station_.temporaryShortages.contains(fuel());
}

QVariantList StationDetailModel::fuelRows() const
{
    QVariantList rows;
    const Timestamp now = now_();
    for (const FuelType each : allFuelTypes) {
        const auto& entry = station_.prices[each];
        rows.append(QVariantMap{
            {QStringLiteral("fuel"), text(rawValue(each))},
            {QStringLiteral("label"), text(label(each))},
            {QStringLiteral("dotColor"), QColor::fromRgba(fuelDotColor(each))},
            {QStringLiteral("selected"), each == fuel()},
            {QStringLiteral("priceText"), entry ? text(formatPrice(entry->price)) : QString()},
            {QStringLiteral("updatedText"),
             entry ? text(formatRelativeDate(entry->updatedAt, now)) : QString()},
            {QStringLiteral("shortage"), station_.temporaryShortages.contains(each)},
        });
    }
    return rows;
}

QVariantList StationDetailModel::hours() const
{
    QVariantList days;
    if (!station_.schedule || station_.is24h) return days;
    for (const DaySchedule& day : station_.schedule->days)
        days.append(QVariantMap{{QStringLiteral("name"), text(day.name)},
                                {QStringLiteral("hours"), text(day.hoursText())}});
    return days;
}

QVariantList StationDetailModel::services() const
{
    // Plain byte order of UTF-8 is code-point order.
    std::vector<std::string> names = station_.services;
    std::ranges::sort(names);
    QVariantList rows;
    for (const std::string& name : names)
        rows.append(QVariantMap{{QStringLiteral("name"), text(name)},
                                {QStringLiteral("symbol"), serviceIcon(text(name))}});
    return rows;
}

QString StationDetailModel::sourceText() const
{
    return QStringLiteral("Source : ") + text(hosts_.officialSiteHost) +
           QStringLiteral(" (données ouvertes, mises à jour par les stations).");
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
    return text(daruvel::shareText(station_, fuel(), hosts_));
}

QVariantList StationDetailModel::navigationRows() const
{
    QVariantList rows;
    for (const NavigationRow& row : navigationTable)
        rows.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(row.title)},
                                {QStringLiteral("symbol"), QString::fromLatin1(row.symbol)}});
    return rows;
}

void StationDetailModel::openNavigation(NavigationApp app)
{
    const AppLinks links = navigationLinks(app, station_, hosts_);
    openPreferringApp(opener_, text(links.app), text(links.web));
}

void StationDetailModel::openNavigation(int row)
{
    if (row < 0 || row >= static_cast<int>(navigationTable.size())) return;
    openNavigation(navigationTable[static_cast<std::size_t>(row)].app);
}

void StationDetailModel::toggleFavorite()
{
    favorites_.toggle(station_.id);
}

void StationDetailModel::share()
{
    QGuiApplication::clipboard()->setText(shareText());
    emit shared(QString::fromUtf8(shareConfirmation));
}

}  // namespace daruvel
