#pragma once

namespace daruvel {

// Sets how Qt Quick draws for the app, before any thread starts. What the environment sets
// stays as it is.
// - A texture atlas of 512×512 for the small images it draws (the theme's icons), where Qt
//   would size it after the window, 2048×1024 for a desktop's, which the driver keeps whole
//   once the first icon is in it.
// - The text's glyph caches grown from a copy Qt keeps of each, rather than copied on the GPU
//   by a shader program of each cache's own: the text of a window, in some thirty sizes and
//   weights of font, has that many caches.
void setSceneGraphForTheApp();

}  // namespace daruvel
