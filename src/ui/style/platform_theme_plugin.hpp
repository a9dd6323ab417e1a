#pragma once

#include <QString>

namespace daruvel {

// Loads the platform theme that Kirigami takes for this controls style (the desktop style's
// colours and icons), if there is one, before any QML is loaded. The KDE libraries it brings
// install their translators as they load; loaded once the window's bindings exist, each of them
// makes Kirigami evaluate every binding of the window again.
void loadPlatformThemePlugin(const QString& controlsStyle);

}  // namespace daruvel
