/*
 * Reads a FeedError's detail back according to what it holds: the accessors give a status or
 * transport failure, or nothing, while the message is chosen by kind.
 */
#include "feed/feed_error.hpp"

#include "net/failure_text.hpp"

namespace daruvel {

namespace {

constexpr std::string_view priceServer = "serveur des prix";

}  // namespace

std::optional<int> FeedError::status() const
{
    // Only badStatus() stores an int, so every other kind gives nothing here.
    if (const auto* status = std::get_if<int>(&detail_)) return *status;
    return std::nullopt;
}

std::optional<TransportFailure> FeedError::transportFailure() const
{
    if (const auto* failure = std::get_if<TransportFailure>(&detail_)) return *failure;
    return std::nullopt;
}

std::string FeedError::message() const
{
    // std::get throws if the detail holds another type, so each factory must keep pairing its kind
    // with the type read here.
    switch (kind_) {
        case Kind::badStatus:
            return statusSentence(std::get<int>(detail_), priceServer);
        case Kind::transport:
            return failureSentence(std::get<TransportFailure>(detail_), priceServer);
        case Kind::decoding:
            return std::get<std::string>(detail_);
        case Kind::unwritableQuery:
            return "Recherche impossible : un de ses nombres est trop grand pour être envoyé au "
                   "serveur des prix.";
        case Kind::cancellation:
            break;
    }
    return "La requête a été annulée.";
}

}  // namespace daruvel
