// Certificate checks stay on: a loopback HTTPS server with a self-signed certificate is refused.
#include "feed/fuel_api.hpp"
#include "support/file_contents.hpp"

#include <gtest/gtest.h>
#include <microhttpd.h>

#include <netinet/in.h>

namespace daruvel {
namespace {

// Would answer any request with a valid empty page, so a client that skipped the certificate check
// would get a success and the test would fail.
MHD_Result answerEmptyPage(void*, MHD_Connection* connection, const char*, const char*, const char*,
                           const char*, size_t*, void**)
{
    static constexpr std::string_view page = R"({"total_count":0,"results":[]})";
    // A persistent buffer is neither copied nor freed by the library, which is why the page is
    // static.
    MHD_Response* response = MHD_create_response_from_buffer(
        page.size(), const_cast<char*>(page.data()), MHD_RESPMEM_PERSISTENT);
    const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_OK, response);
    // Gives up only this function's reference; the queued response lives on until it has been
    // sent.
    MHD_destroy_response(response);
    return queued;
}

struct DaemonDeleter {
    void operator()(MHD_Daemon* daemon) const { MHD_stop_daemon(daemon); }
};

TEST(FuelAPITlsTest, RefusesAServerItCannotVerify)
{
    const std::string key = testing::readFile(DARUVEL_TEST_DATA_DIR "/self_signed_key.pem");
    const std::string certificate = testing::readFile(DARUVEL_TEST_DATA_DIR "/self_signed_cert.pem");
    // The port stays 0, so the system picks a free one on the loopback interface; it is read back
    // from the running daemon below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::unique_ptr<MHD_Daemon, DaemonDeleter> daemon(MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_TLS, 0, nullptr, nullptr, answerEmptyPage,
        nullptr, MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_HTTPS_MEM_KEY, key.c_str(),
        MHD_OPTION_HTTPS_MEM_CERT, certificate.c_str(), MHD_OPTION_END));
    ASSERT_TRUE(daemon);
    const auto port = MHD_get_daemon_info(daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
    FeedConfiguration configuration;
    configuration.baseUrl = "https://127.0.0.1:" + std::to_string(port) + "/records";

    const auto result =
        FuelAPI::create(configuration).value()->fetchStations({{48.8, 2.3}, 5}, {});

    ASSERT_FALSE(result);
    // Checking the kind of failure matters: a server that didn't start would also give an error,
    // but not a TLS one.
    EXPECT_EQ(result.error().transportFailure(), TransportFailure::tls);
}

}  // namespace
}  // namespace daruvel
