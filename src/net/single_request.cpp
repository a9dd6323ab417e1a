/*
 * Sends one URL through a session of its own and blocks until its result or a stop, which a
 * callback turns into a wake-up.
 */
#include "net/single_request.hpp"

namespace daruvel {

std::optional<std::variant<HttpResponse, TransportFailure>> requestOnce(Transport& transport,
                                                                        std::string url,
                                                                        std::stop_token stop)
{
    const auto session = transport.openSession();
    // Declared after the session, so destroyed first: its destructor waits for a callback running
    // on another thread, which thus never meets a dead session.
    const std::stop_callback wakeOnStop(stop, [&session] { session->wake(); });
    if (stop.stop_requested()) return std::nullopt;
    const RequestId request = session->start(std::move(url));
    while (true) {
        auto finished = session->wait(std::nullopt);
        if (stop.stop_requested()) return std::nullopt;
        if (finished && finished->request == request) return std::move(finished->outcome);
    }
}

}  // namespace daruvel
