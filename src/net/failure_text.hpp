#pragma once

#include "net/transport_failure.hpp"

#include <string>
#include <string_view>

namespace daruvel {

// How a request that got no usable answer is told, from one table whatever the service: as
// the reason a client gives ("le service d'itinéraire ne répond pas") or as the sentence a
// user reads ("Le serveur des prix ne répond pas. Réessayez dans un instant."). `service` is
// the service's name after its article: "serveur des prix", "service d'itinéraire".
std::string failureReason(TransportFailure failure, std::string_view service);
std::string failureSentence(TransportFailure failure, std::string_view service);

// The same for an answer with an HTTP error status: "le … a répondu avec une erreur (503)".
std::string statusReason(long status, std::string_view service);
std::string statusSentence(long status, std::string_view service);

}  // namespace daruvel
