#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace daruvel {

// The Material Icons font bundled with the app, as a Qt resource.
inline constexpr char materialIconsResource[] = ":/fonts/MaterialIcons-Regular.ttf";

// The Material Icons code point drawn for a symbol name the screens use (the platform's
// symbol names, e.g. "star.fill"); absent for a name the table does not know.
std::optional<char16_t> materialIcon(QStringView symbolName);

// The freedesktop icon name of the same meaning in the system theme (Breeze); empty where the
// theme has nothing close, and the font's glyph is drawn instead.
QString themeIconName(QStringView symbolName);

}  // namespace daruvel
