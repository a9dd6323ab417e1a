#pragma once

#include <QString>
#include <string_view>

namespace daruvel {

// The core's UTF-8 text as Qt's.
inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

}  // namespace daruvel
