#pragma once

#include <cstdint>

namespace daruvel {

// Progress and measurement of one fetch, called on the fetching thread.
class FeedObserver {
public:
    virtual ~FeedObserver() = default;

    // After a query's first page: how many pages the query fetches in all.
    virtual void pagesExpected(int /*pages*/) {}
    virtual void pageReceived() {}
    // Every HTTP request sent, retries included.
    virtual void requestStarted() {}
    virtual void requestFinished(std::int64_t /*bytesReceived*/, int /*connectionsOpened*/) {}
};

}  // namespace daruvel
