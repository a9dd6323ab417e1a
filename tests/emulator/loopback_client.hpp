#pragma once

#include <curl/curl.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace daruvel::test {

struct Reply {
    CURLcode transport = CURLE_OK;
    long status = 0;
    std::string contentType;
    std::string body;
};

// One GET with libcurl; the parameters are percent-encoded here, spaces as %20.
Reply get(const std::string& url, const std::vector<std::pair<std::string, std::string>>& query,
          std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace daruvel::test
