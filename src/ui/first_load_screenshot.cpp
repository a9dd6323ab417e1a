/*
 * Waits for the first load to settle, then for one more frame, and writes the window to a file.
 * Both store and start-up signals lead to checkSettled(), which passes once and arms save() on the
 * next swapped frame. The outcome leaves through finished, and a timer covers the whole wait until
 * save() stops it.
 */
#include "ui/first_load_screenshot.hpp"

#include <QImage>

namespace daruvel {

FirstLoadScreenshot::FirstLoadScreenshot(QQuickWindow& window, const StartupSequence& startup,
                                         const StationStore& store, QString file,
                                         std::chrono::milliseconds timeout,
                                         std::chrono::milliseconds settleDelay, QObject* parent)
    : QObject(parent),
      window_(window),
      startup_(startup),
      store_(store),
      file_(std::move(file)),
      settleDelay_(settleDelay)
{
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        emit finished(QStringLiteral("Le premier chargement n'a pas abouti en %1 s.")
                          .arg(timeout_.interval() / 1000));
    });
    timeout_.start(timeout);
    connect(&startup_, &StartupSequence::searchStartedChanged, this,
            &FirstLoadScreenshot::checkSettled);
    connect(&store_, &StationStore::isLoadingChanged, this, &FirstLoadScreenshot::checkSettled);
    // The signals report changes only, so a load that has already settled must be caught here.
    checkSettled();
}

void FirstLoadScreenshot::checkSettled()
{
    if (settled_ || !startup_.searchStarted() || store_.isLoading()) return;
    // Later signals, such as a second load, must not schedule another capture.
    settled_ = true;
    // The screens redraw from the settled store in the next frame; grab after it.
    QTimer::singleShot(settleDelay_, this, [this] {
        // Connect before asking for the update, so the requested frame is not missed; an idle
        // window might otherwise draw none.
        frame_ = connect(&window_, &QQuickWindow::frameSwapped, this, &FirstLoadScreenshot::save);
        window_.update();
    });
}

void FirstLoadScreenshot::save()
{
    // Frames keep coming, and one capture is enough.
    disconnect(frame_);
    timeout_.stop();
    const QImage image = window_.grabWindow();
    if (image.isNull() || !image.save(file_, "PNG")) {
        emit finished(QStringLiteral("Impossible d'enregistrer la capture dans %1.").arg(file_));
        return;
    }
    emit finished({});
}

}  // namespace daruvel
