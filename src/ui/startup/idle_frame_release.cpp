#include "ui/startup/idle_frame_release.hpp"

#include "ui/startup/allocator_settings.hpp"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRunnable>

namespace daruvel {

namespace {

// Run on the render thread with the window's context current, between two frames.
class DepthClear : public QRunnable {
public:
    void run() override
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        if (context == nullptr) return;  // drawn without OpenGL
        QOpenGLFunctions* gl = context->functions();
        // The whole buffers, as the renderer's own clear sets them before each frame.
        gl->glDisable(GL_SCISSOR_TEST);
        gl->glDepthMask(GL_TRUE);
        gl->glStencilMask(0xff);
        gl->glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
};

}  // namespace

IdleFrameRelease::IdleFrameRelease(QQuickWindow& window, std::chrono::milliseconds rest)
    : window_(window)
{
    rest_.setSingleShot(true);
    rest_.setInterval(rest);
    // Swapped on the render thread: the timer restarts on this one.
    connect(&window_, &QQuickWindow::frameSwapped, &rest_, qOverload<>(&QTimer::start),
            Qt::QueuedConnection);
    connect(&rest_, &QTimer::timeout, this, [this] {
        window_.scheduleRenderJob(new DepthClear, QQuickWindow::NoStage);
        returnFreeMemory();
    });
}

}  // namespace daruvel
