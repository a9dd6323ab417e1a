/*
 * Waits on its own FirstLoadFrame, then grabs the window and writes it as a PNG. Success, a failed
 * save and a timeout all end in the same finished signal, told apart by its text.
 */
#include "ui/startup/first_load_screenshot.hpp"

#include <QImage>

namespace daruvel {

FirstLoadScreenshot::FirstLoadScreenshot(QQuickWindow& window, const StartupSequence& startup,
                                         const StationStore& store, QString file,
                                         std::chrono::milliseconds timeout,
                                         std::chrono::milliseconds settleDelay, QObject* parent)
    : QObject(parent),
      window_(window),
      file_(std::move(file)),
      frame_(window, startup, store, timeout, settleDelay)
{
    connect(&frame_, &FirstLoadFrame::rendered, this, &FirstLoadScreenshot::save);
    // The timeout's message is passed on unchanged, and save does not run.
    connect(&frame_, &FirstLoadFrame::failed, this, &FirstLoadScreenshot::finished);
}

void FirstLoadScreenshot::save()
{
    const QImage image = window_.grabWindow();
    // A failed grab gives a null image, reported like a failed write.
    if (image.isNull() || !image.save(file_, "PNG")) {
        emit finished(QStringLiteral("Impossible d'enregistrer la capture dans %1.").arg(file_));
        return;
    }
    emit finished({});
}

}  // namespace daruvel
