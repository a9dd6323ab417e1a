#pragma once

#include "net/transport.hpp"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

namespace daruvel {

// One GET of a client that asks once (no retry): the server's answer or why there was none;
// nothing when `stop` asked for it first.
std::optional<std::variant<HttpResponse, TransportFailure>> requestOnce(Transport& transport,
                                                                        std::string url,
                                                                        std::stop_token stop);

}  // namespace daruvel
