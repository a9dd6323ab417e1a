#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct MHD_Daemon;
struct MHD_Connection;

namespace daruvel::test {

// An HTTP server on 127.0.0.1 (ephemeral port) that gives every request the same reply (after
// the replies queued with answerNextWith, one each) and remembers the query arguments each one
// carried, decoded. While held, requests wait for release() before being answered.
class LoopbackServer {
public:
    using Arguments = std::map<std::string, std::string>;

    LoopbackServer(unsigned status, std::string body);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string baseUrl() const;
    std::vector<Arguments> requests() const;

    void answerNextWith(unsigned status, std::string body);
    void hold();
    void release();
    void waitForRequest() const;

    // The daemon's handler: an MHD_Result.
    int respond(MHD_Connection* connection, const char* url);

private:
    const unsigned status_;
    const std::string body_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Arguments> requests_;
    std::deque<std::pair<unsigned, std::string>> next_;
    bool held_ = false;
    MHD_Daemon* daemon_ = nullptr;
    unsigned short port_ = 0;
};

}  // namespace daruvel::test
