#pragma once

namespace daruvel {

// Sets Qt Quick's scene graph for the app, before any thread starts: a texture atlas of
// 512×512 for the small images it draws (the theme's icons), where Qt would size it after the
// screen, 2048×1024 or more on a desktop, which the driver keeps whole once the first icon is
// in it. What the environment sets stays as it is.
void setSceneGraphForTheApp();

}  // namespace daruvel
