#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QQuickWindow;

namespace daruvel {

// Once the window has drawn no frame for a moment, begins the OpenGL driver's next frame with
// a clear of the depth and stencil buffers, which every frame begins with anyway. Mesa's
// software renderer keeps the last frame it drew sorted into tiles (a 33 KB copy of the
// fragment state for each change of material, a few hundred bytes for each triangle: some
// 10 MB for the start screen) until its next frame begins; with the allocator's settings that
// memory then goes back to the system. On other drivers the clear costs next to nothing.
class IdleFrameRelease : public QObject {
    Q_OBJECT

public:
    explicit IdleFrameRelease(QQuickWindow& window,
                              std::chrono::milliseconds rest = std::chrono::milliseconds{500});

private:
    QQuickWindow& window_;
    QTimer rest_;
};

}  // namespace daruvel
