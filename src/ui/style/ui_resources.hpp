#pragma once

namespace daruvel {

// Makes the QML files and the icon font of this static library reachable as resources
// (":/qml/…", ":/fonts/…"). Idempotent.
void initUiResources();

}  // namespace daruvel
