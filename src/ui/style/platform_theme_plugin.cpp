#include "ui/style/platform_theme_plugin.hpp"

#include <QPluginLoader>

namespace daruvel {

void loadPlatformThemePlugin(const QString& controlsStyle)
{
    // Where Kirigami looks for it, named after the style; the library stays loaded for Kirigami
    // to find.
    QPluginLoader(QStringLiteral("kf5/kirigami/") + controlsStyle).load();
}

}  // namespace daruvel
