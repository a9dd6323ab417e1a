// The transport's own rules over loopback HTTP: the URL policy, redirects, the total deadline,
// the size limit and the proxy.
#include "net/curl_transport.hpp"

#include "emulator/feed_emulator.hpp"

#include <gtest/gtest.h>
#include <microhttpd.h>

#include <atomic>
#include <cstdlib>
#include <netinet/in.h>

namespace daruvel {
namespace {

using namespace std::chrono_literals;

// /hop/N redirects to /hop/N-1 (302, a relative Location), /hop/0 answers "arrived",
// /away redirects to clear text off this machine.
class Redirector {
public:
    // Port 0 lets the system choose a free port, so tests cannot collide on a fixed one. The
    // object itself is handed to the callback, which needs it to count requests.
    Redirector()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        daemon_ = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, &answer,
                                   this, MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_END);
        if (!daemon_) throw std::runtime_error("cannot start the redirecting server");
    }
    // Stopping the daemon ends its thread, so no callback can touch this object afterwards.
    ~Redirector() { MHD_stop_daemon(daemon_); }
    // The daemon keeps a pointer to this object and must be stopped exactly once, so copies are
    // ruled out.
    Redirector(const Redirector&) = delete;
    Redirector& operator=(const Redirector&) = delete;

    std::string url(const std::string& path) const
    {
        // Asks the daemon for the port it was really given.
        const auto port = MHD_get_daemon_info(daemon_, MHD_DAEMON_INFO_BIND_PORT)->port;
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Written on the server's thread and read on the test's, hence atomic.
    std::atomic<int> requests{0};

private:
    // Static because the C library takes a plain function pointer; self brings the object back.
    static MHD_Result answer(void* self, MHD_Connection* connection, const char* url, const char*,
                             const char*, const char*, std::size_t*, void**)
    {
        ++static_cast<Redirector*>(self)->requests;
        const std::string path(url);
        std::string location;
        if (path == "/away") {
            location = "http://192.0.2.1/records";
        } else if (path.starts_with("/hop/") && path != "/hop/0") {
            // Cuts off the five characters of "/hop/" and counts down, so "/hop/3" leads to
            // "/hop/2". Any path that sets no location gets the 200 answer.
            location = "/hop/" + std::to_string(std::stoi(path.substr(5)) - 1);
        }
        // Static because MHD_RESPMEM_PERSISTENT makes the library use this memory in place,
        // without copying it.
        static constexpr std::string_view arrived = "arrived";
        MHD_Response* response = MHD_create_response_from_buffer(
            location.empty() ? arrived.size() : 0, const_cast<char*>(arrived.data()),
            MHD_RESPMEM_PERSISTENT);
        if (!location.empty()) MHD_add_response_header(response, "Location", location.c_str());
        const auto queued = MHD_queue_response(
            connection, location.empty() ? MHD_HTTP_OK : MHD_HTTP_FOUND, response);
        // Gives up only this function's reference; the queued response keeps its own until it is
        // sent.
        MHD_destroy_response(response);
        return queued;
    }

    MHD_Daemon* daemon_ = nullptr;
};

// Runs one request in a session of its own. It throws after 30 s so that a transport that never
// answers fails the test instead of hanging it.
TransportResult fetch(CurlTransport& transport, std::string url)
{
    const auto session = transport.openSession();
    session->start(std::move(url));
    auto result = session->wait(std::chrono::steady_clock::now() + 30s);
    if (!result) throw std::runtime_error("no answer within 30 s");
    return std::move(*result);
}

// From "/hop/3" the requests are 3, 2, 1 and 0: the first plus three redirects. From "/hop/4" the
// same four end at 1, whose 302 is then handed back as the answer.
TEST(CurlTransportTest, FollowsUpToThreeRedirectsThatKeepToThePolicy)
{
    Redirector server;
    CurlTransport transport{TransportOptions{}};
    const struct {
        std::string path;
        std::variant<HttpResponse, TransportFailure> outcome;
        int requests;
    } cases[] = {
        {"/hop/3", HttpResponse{200, "arrived"}, 4},
        {"/hop/4", HttpResponse{302, ""}, 4},  // the fourth is not followed
        {"/away", TransportFailure::redirectRefused, 1},  // clear text may not leave the machine
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One server serves all cases, so the count starts again for each.
        server.requests = 0;
        EXPECT_EQ(fetch(transport, server.url(c.path)).outcome, c.outcome);
        EXPECT_EQ(server.requests, c.requests);
    }
}

class CurlTransportOverEmulatorTest : public ::testing::Test {
protected:
    // Starts an emulator with a single fault rule and replaces the one before it. The address may
    // change with it, so recordsUrl has to be read after this call.
    void serve(const char* fault)
    {
        auto dataset = Dataset::fromJson(R"([{"id": 1, "adresse": "1 rue X"}])").value();
        FeedEmulatorOptions options;
        options.faults = {parseFaultRule(fault).value()};
        emulator = FeedEmulator::start(std::make_shared<const Dataset>(std::move(dataset)), options)
                       .value();
    }

    std::unique_ptr<FeedEmulator> emulator;
};

TEST_F(CurlTransportOverEmulatorTest, ATricklingAnswerEndsAtTheDeadlineLikeAStall)
{
    // Ten bytes a second never falls under the low-speed limit; only the deadline ends it.
    serve("drip=100");
    // The 30 s wait inside fetch is far longer than this deadline, so it is the transport that
    // ends the request.
    CurlTransport transport{TransportOptions{.timeout = 1s, .deadline = 1s}};

    const auto result = fetch(transport, emulator->recordsUrl());

    EXPECT_EQ(result.outcome,
              (std::variant<HttpResponse, TransportFailure>(TransportFailure::timedOut)));
}

TEST_F(CurlTransportOverEmulatorTest, AnswersPastTheSizeLimitAreDropped)
{
    // The two sizes lie 1000 bytes either side of the limit.
    const struct {
        std::string fault;
        bool kept;
    } cases[] = {
        {"huge=" + std::to_string(maxResponseBytes - 1000), true},
        {"huge=" + std::to_string(maxResponseBytes + 1000), false},
    };
    // Both cases go through the same transport, while the emulator is replaced each time.
    CurlTransport transport{TransportOptions{}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        serve(c.fault.c_str());
        const auto result = fetch(transport, emulator->recordsUrl());
        EXPECT_EQ(std::holds_alternative<HttpResponse>(result.outcome), c.kept);
    }
}

TEST_F(CurlTransportOverEmulatorTest, LoopbackRequestsBypassAnyProxy)
{
    serve("empty");
    // Another emulator stands in for a proxy: any request routed through it lands there.
    const auto proxy =
        FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson("[]").value()))
            .value();
    const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(proxy->port());
    ::setenv("http_proxy", proxyUrl.c_str(), 1);
    // Created after the variable is set, so the proxy setting is in place both when the transport
    // is built and when it sends.
    CurlTransport transport{TransportOptions{}};
    const auto result = fetch(transport, emulator->recordsUrl());
    ::unsetenv("http_proxy");

    ASSERT_TRUE(std::holds_alternative<HttpResponse>(result.outcome));
    EXPECT_EQ(std::get<HttpResponse>(result.outcome).status, 200);
    // Both counts matter: the request reached the emulator and nothing passed through the proxy.
    EXPECT_EQ(proxy->requestCount(), 0);
    EXPECT_EQ(emulator->requestCount(), 1);
}

TEST(CurlTransportTest, StartsOnlyWhatTheUrlPolicyAllows)
{
    // A URL the policy refuses ends as a tls failure. The last two differ only in the fragment:
    // with it the URL is refused, without it the transport tries to connect and finds the port
    // closed.
    const std::vector<std::pair<std::string, TransportFailure>> cases{
        {"http://192.0.2.1/records", TransportFailure::tls},
        {"http://example.com/records", TransportFailure::tls},
        {"ftp://127.0.0.1/records", TransportFailure::tls},
        {"http://127.0.0.1:1/records#x", TransportFailure::tls},
        {"http://127.0.0.1:1/records", TransportFailure::cannotConnect},  // allowed, closed
    };
    CurlTransport transport{TransportOptions{}};
    for (const auto& [url, failure] : cases) {
        SCOPED_TRACE(url);
        const auto session = transport.openSession();
        session->start(url);
        // No time limit is given, so the session itself must come to an end.
        const auto result = session->wait(std::nullopt);
        ASSERT_TRUE(result);
        EXPECT_EQ(std::get<TransportFailure>(result->outcome), failure);
    }
}

}  // namespace
}  // namespace daruvel
