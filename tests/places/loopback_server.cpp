/*
 * Serves canned replies through libmicrohttpd, whose threads call respond() while the test thread
 * uses the other methods. One mutex guards the recorded requests, the queued replies and the held
 * flag. One condition variable works both ways: it wakes a test waiting for a request and handlers
 * waiting for release. The default reply is constant, so it is read without the lock.
 */
#include "loopback_server.hpp"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace daruvel::test {

namespace {

// An argument without "=" arrives with a null value and is stored as empty; a repeated name keeps
// its last value.
MHD_Result collect(void* arguments, MHD_ValueKind, const char* key, const char* value)
{
    (*static_cast<LoopbackServer::Arguments*>(arguments))[key] = value ? value : "";
    return MHD_YES;
}

MHD_Result handle(void* server, MHD_Connection* connection, const char* url, const char*,
                  const char*, const char*, std::size_t*, void**)
{
    return static_cast<MHD_Result>(static_cast<LoopbackServer*>(server)->respond(connection, url));
}

}  // namespace

LoopbackServer::LoopbackServer(unsigned status, std::string body)
    : status_(status), body_(std::move(body))
{
    // The port stays zero, so the system picks a free one, which is read back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // With a thread per connection, a held request blocks only its own thread.
    daemon_ = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION, 0,
                               nullptr, nullptr, &handle, this, MHD_OPTION_SOCK_ADDR, &address,
                               MHD_OPTION_END);
    if (!daemon_) throw std::runtime_error("cannot start the loopback server");
    port_ = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
}

LoopbackServer::~LoopbackServer()
{
    // Must come first: stopping the daemon waits for its threads, and a handler still held would
    // never finish.
    release();
    MHD_stop_daemon(daemon_);
}

std::string LoopbackServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<LoopbackServer::Arguments> LoopbackServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::answerNextWith(unsigned status, std::string body)
{
    const std::lock_guard lock(mutex_);
    next_.emplace_back(status, std::move(body));
}

void LoopbackServer::hold()
{
    const std::lock_guard lock(mutex_);
    held_ = true;
}

void LoopbackServer::release()
{
    {
        const std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

void LoopbackServer::waitForRequest() const
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !requests_.empty(); });
}

int LoopbackServer::respond(MHD_Connection* connection, const char* url)
{
    Arguments arguments{{"", url}};  // the path under the empty name
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, &collect, &arguments);
    auto [status, body] = std::pair(status_, body_);
    {
        std::unique_lock lock(mutex_);
        // Recorded before the wait below, so that waitForRequest() can return while the reply is
        // held.
        requests_.push_back(std::move(arguments));
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        if (!next_.empty()) {
            std::tie(status, body) = std::move(next_.front());
            next_.pop_front();
        }
    }
    // The body is a local that may be gone before it is sent, hence the copy.
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), body.data(), MHD_RESPMEM_MUST_COPY);
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace daruvel::test
