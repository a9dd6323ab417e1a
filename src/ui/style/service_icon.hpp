#pragma once

#include <QString>

namespace daruvel {

// The symbol name of a feed service, by the first rule whose text the lower-cased name
// contains; "checkmark.circle" when none does.
QString serviceIcon(const QString& serviceName);

}  // namespace daruvel
