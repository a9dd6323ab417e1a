/*
 * Backs the form that makes an alert or changes its threshold, from typed text to a saved rule.
 * The text is parsed by parseLitrePrice and judged by thresholdProblem; rule() then builds the
 * AlertRule, which save() hands to the callback given at construction. The price rule and the
 * restock rule are held side by side, and the restock flag picks the one that is saved.
 */
#include "ui/alerts/alert_draft.hpp"

#include "alerts/alert.hpp"
#include "model/french_format.hpp"
#include "ranking/station_filters.hpp"
#include "ui/shared/to_qstring.hpp"

#include <QLocale>
#include <algorithm>
#include <utility>

namespace daruvel {

namespace {

// The seed under today's price: an alert worth having fires on a real drop.
constexpr double seedMargin = 0.02;
// The exclusive limit for a text to count as a price at all. It is wider than the range for
// thresholds, so that 5 still parses and can be answered with the range message.
constexpr double highestPrice = 10;

// Sets the threshold of whichever alternative the rule holds; one without a `below` member is left
// unchanged.
void setThreshold(AlertRule& rule, double below)
{
    std::visit(
        [below](auto& alternative) {
            if constexpr (requires { alternative.below; }) alternative.below = below;
        },
        rule);
}

// The fuel of a restock alert: the chosen one when it is short, else the first one short.
std::optional<FuelType> shortFuel(const Station& station, FuelType chosen)
{
    if (station.temporaryShortages.contains(chosen)) return chosen;
    // When several other fuels are short, the order of allFuelTypes decides.
    const auto found = std::ranges::find_if(
        allFuelTypes, [&](FuelType fuel) { return station.temporaryShortages.contains(fuel); });
    if (found == allFuelTypes.end()) return std::nullopt;
    return *found;
}

}  // namespace

std::optional<double> parseLitrePrice(const QString& text)
{
    QString number = text.trimmed();
    if (number.endsWith(QStringLiteral("€"))) number = number.chopped(1).trimmed();
    // The French locale takes a comma as the decimal sign, so a point is turned into one first:
    // "1.749 €" loses its sign and space, becomes "1,749" and gives 1.749.
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    bool ok = false;
    const double price = QLocale(QLocale::French, QLocale::France).toDouble(number, &ok);
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!ok || !(price > 0 && price < highestPrice)) return std::nullopt;
    return price;
}

QString thresholdProblem(const QString& text)
{
    const auto price = parseLitrePrice(text);
    if (price && *price >= StationFilters::minMaxPrice && *price <= StationFilters::maxMaxPrice)
        return {};
    return QStringLiteral("Indiquez un prix entre %1 et %2 par litre, par exemple 1,749.")
        .arg(toQString(formatPrice(StationFilters::minMaxPrice)),
             toQString(formatPrice(StationFilters::maxMaxPrice)));
}

AlertDraft::AlertDraft(QString title, QString subject, AlertRule priceRule,
                       std::optional<double> seed, std::optional<double> today,
                       std::optional<RestockRule> restock, Save save, QObject* parent)
    : QObject(parent),
      title_(std::move(title)),
      subject_(std::move(subject)),
      priceRule_(std::move(priceRule)),
      today_(today),
      restockRule_(restock),
      save_(std::move(save)),
      priceText_(seed ? toQString(formatPriceNumber(*seed)) : QString())
{
}

AlertDraft* AlertDraft::forStation(const Station& station, FuelType fuel, Save save)
{
    const auto today = station.price(fuel);
    std::optional<RestockRule> restock;
    if (const auto shortOf = shortFuel(station, fuel)) restock = RestockRule{station.id, *shortOf};
    // A price of 1.749 seeds 1.729. The floor of 0.001 keeps the seed above zero when the price is
    // 0.02 or less.
    const auto seed = today ? std::optional(std::max(*today - seedMargin, 0.001)) : std::nullopt;
    // The rule starts with a threshold of 0, which rule() replaces with the typed price before
    // anything is saved.
    return new AlertDraft(QStringLiteral("Nouvelle alerte"), toQString(station.placeLine()),
                          StationPriceRule{station.id, fuel, 0}, seed, today, restock,
                          std::move(save));
}

QString AlertDraft::fuelLabel() const
{
    return toQString(label(fuelOf(priceRule_)));
}

QString AlertDraft::todayText() const
{
    if (!today_) return {};
    return QStringLiteral("Aujourd'hui : ") + toQString(formatPrice(*today_));
}

void AlertDraft::setPriceText(const QString& text)
{
    priceText_ = text;
    // A number out of range is said at once; a number still being typed ("1,") only on saving.
    error_ = parseLitrePrice(text) ? thresholdProblem(text) : QString();
    emit changed();
}

QString AlertDraft::restockLabel() const
{
    if (!restockRule_) return {};
    return QStringLiteral("Fin de rupture de ") + toQString(label(restockRule_->fuel));
}

void AlertDraft::setRestock(bool restock)
{
    // The flag can be set only when there is a restock rule, which is why rule() may dereference
    // restockRule_ without a check.
    restock_ = restock && restockRule_.has_value();
    error_.clear();
    emit changed();
}

std::optional<AlertRule> AlertDraft::rule() const
{
    if (restock_) return AlertRule(*restockRule_);
    // No problem means that the text parsed, so the price read below is present. A restock alert
    // has already returned by then, whatever the price field holds.
    if (!thresholdProblem(priceText_).isEmpty()) return std::nullopt;
    const auto below = parseLitrePrice(priceText_);
    AlertRule rule = priceRule_;
    setThreshold(rule, *below);
    return rule;
}

bool AlertDraft::save()
{
    const auto chosen = rule();
    std::optional<QString> failure;
    if (!chosen)
        failure = thresholdProblem(priceText_);
    else
        failure = save_(*chosen);
    // The error is updated and announced on success as well, which clears an earlier message
    // before `saved` goes out.
    error_ = failure.value_or(QString());
    emit changed();
    if (failure) return false;
    emit saved();
    return true;
}

}  // namespace daruvel
