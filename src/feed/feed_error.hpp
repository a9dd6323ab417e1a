#pragma once

#include "feed/feed_record.hpp"
#include "net/transport_failure.hpp"

#include <optional>
#include <string>
#include <variant>

namespace daruvel {

// The one error of the feed client. `message()` is the French sentence a user sees;
// cancellation is told apart so that callers can stay silent about it.
class FeedError {
public:
    enum class Kind { badStatus, transport, decoding, cancellation, unwritableQuery };

    static FeedError badStatus(int status) { return FeedError(Kind::badStatus, status); }
    static FeedError transport(TransportFailure failure)
    {
        return FeedError(Kind::transport, failure);
    }
    static FeedError decoding(DecodingError error)
    {
        return FeedError(Kind::decoding, std::move(error.message));
    }
    static FeedError cancellation() { return FeedError(Kind::cancellation, std::monostate{}); }
    // A number of the query cannot be written as a plain decimal; nothing was sent.
    static FeedError unwritableQuery()
    {
        return FeedError(Kind::unwritableQuery, std::monostate{});
    }

    Kind kind() const noexcept { return kind_; }
    bool isCancellation() const noexcept { return kind_ == Kind::cancellation; }
    std::optional<int> status() const;
    std::optional<TransportFailure> transportFailure() const;
    std::string message() const;

    friend bool operator==(const FeedError&, const FeedError&) = default;

private:
    using Detail = std::variant<std::monostate, int, TransportFailure, std::string>;

    FeedError(Kind kind, Detail detail) : kind_(kind), detail_(std::move(detail)) {}

    Kind kind_;
    Detail detail_;
};

}  // namespace daruvel
