#include "ui/style/ui_resources.hpp"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is called from one.
static void initResourcesOfThisLibrary()
{
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(colors);
}

namespace daruvel {

void initUiResources()
{
    initResourcesOfThisLibrary();
}

}  // namespace daruvel
