/*
 * Waits for the start-up search to begin and the store to stop loading, then for the settle delay,
 * then for one swapped frame. The state is checked once at construction and again on each change
 * signal. A single timer bounds the whole wait, and whether it still runs tells if an outcome has
 * been given.
 */
#include "ui/startup/first_load_frame.hpp"

namespace daruvel {

FirstLoadFrame::FirstLoadFrame(QQuickWindow& window, const StartupSequence& startup,
                               const StationStore& store, std::chrono::milliseconds timeout,
                               std::chrono::milliseconds settleDelay, QObject* parent)
    : QObject(parent), window_(window), startup_(startup), store_(store), settleDelay_(settleDelay)
{
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        disconnect(frame_);
        emit failed(QStringLiteral("Le premier chargement n'a pas abouti en %1 s.")
                        .arg(timeout_.interval() / 1000));
    });
    timeout_.start(timeout);
    connect(&startup_, &StartupSequence::searchStartedChanged, this,
            &FirstLoadFrame::checkSettled);
    connect(&store_, &StationStore::isLoadingChanged, this, &FirstLoadFrame::checkSettled);
    checkSettled();
}

void FirstLoadFrame::checkSettled()
{
    // The latch keeps later loads from starting a second wait.
    if (settled_ || !startup_.searchStarted() || store_.isLoading()) return;
    settled_ = true;
    // The screens redraw from the settled store in the next frame; signal after it.
    QTimer::singleShot(settleDelay_, this, [this] {
        frame_ = connect(&window_, &QQuickWindow::frameSwapped, this, [this] {
            disconnect(frame_);
            // The settle delay can end after the timeout has reported failure; the inactive timer
            // then keeps rendered from following failed.
            if (!timeout_.isActive()) return;
            timeout_.stop();
            emit rendered();
        });
        // Requests a frame, since an idle window might not swap one.
        window_.update();
    });
}

}  // namespace daruvel
