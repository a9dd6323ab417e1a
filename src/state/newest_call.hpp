#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <stop_token>
#include <utility>

namespace daruvel {

// Blocking calls (a fetch, a search) run on worker threads, their results handed back on the
// receiver's thread. Starting a call stops the one before, whose result is then dropped: what
// applies is always the newest call's. Destroying it stops the running call and waits for its
// worker. Belongs to the receiver, on its thread.
class NewestCall {
public:
    // Up to `workers` calls run at once: the newest, and stopped ones still winding down, which
    // it should not queue behind.
    explicit NewestCall(QObject* receiver, int workers = 2) : receiver_(receiver)
    {
        workers_.setMaxThreadCount(workers);
    }
    ~NewestCall()
    {
        stop_.request_stop();
        workers_.waitForDone();
    }
    NewestCall(const NewestCall&) = delete;
    NewestCall& operator=(const NewestCall&) = delete;

    // Runs work(stop_token) on a worker, then done(result) on the receiver's thread unless a
    // newer call has started or stop() was called meanwhile.
    template <class Work, class Done>
    void start(Work work, Done done)
    {
        stop();
        stop_ = std::stop_source();
        const std::uint64_t call = newest_;
        workers_.start([this, call, work = std::move(work), done = std::move(done),
                        token = stop_.get_token()]() mutable {
            auto result = work(token);
            QMetaObject::invokeMethod(
                receiver_,
                [this, call, done = std::move(done), result = std::move(result)]() mutable {
                    if (call == newest_) done(std::move(result));
                },
                Qt::QueuedConnection);
        });
    }

    // Stops the running call; its result will not be handed back.
    void stop()
    {
        stop_.request_stop();
        ++newest_;
    }

    // Numbers the calls: changes with every start() and stop(), 0 before the first. What a call
    // leads to later (a read after its result) applies only while its number is still current.
    std::uint64_t current() const { return newest_; }

private:
    QObject* receiver_;
    std::uint64_t newest_ = 0;
    std::stop_source stop_{std::nostopstate};
    QThreadPool workers_;  // last, so that its workers end before the rest goes
};

}  // namespace daruvel
