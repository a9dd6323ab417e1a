/*
 * Puts the formatted storage time into a short label, or gives an empty string when there is none.
 */
#include "ui/shared/stored_prices_text.hpp"

#include "model/french_format.hpp"

namespace daruvel {

QString storedPricesText(std::optional<Timestamp> storedAt)
{
    if (!storedAt) return {};
    return QStringLiteral("Prix du %1").arg(QString::fromStdString(formatDayAndTime(*storedAt)));
}

}  // namespace daruvel
