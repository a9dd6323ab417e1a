#include "ui/startup/scene_graph_settings.hpp"

#include <QByteArray>
#include <QtGlobal>

namespace daruvel {

namespace {

void setUnlessSet(const char* variable, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, value);
}

}  // namespace

void setSceneGraphForTheApp()
{
    // The icons of the start screen fill a quarter of it; an image that finds no room gets a
    // texture of its own.
    const QByteArray atlasSide = QByteArrayLiteral("512");
    setUnlessSet("QSG_ATLAS_WIDTH", atlasSide);
    setUnlessSet("QSG_ATLAS_HEIGHT", atlasSide);
    // Qt's path for the drivers that cannot read a framebuffer back: a cache that grows is
    // uploaded again from its copy, of its texture's size.
    setUnlessSet("QT_ENABLE_GLYPH_CACHE_WORKAROUND", QByteArrayLiteral("1"));
}

}  // namespace daruvel
