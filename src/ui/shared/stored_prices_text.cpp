/*
 * Words the label around one time, which oldestPriceAt works out from the shown stations, the fuel
 * and the storage time.
 */
#include "ui/shared/stored_prices_text.hpp"

#include "model/french_format.hpp"
#include "model/oldest_price.hpp"

namespace daruvel {

QString storedPricesText(std::optional<Timestamp> storedAt,
                         std::span<const Station* const> shown, FuelType fuel)
{
    if (!storedAt) return {};
    return QStringLiteral("Prix du %1")
        .arg(QString::fromStdString(formatDayAndTime(oldestPriceAt(shown, fuel, *storedAt))));
}

}  // namespace daruvel
