/*
 * Builds the default User-Agent from the project's version and home page.
 */
#include "net/transport_options.hpp"

#include "model/version.hpp"

namespace daruvel {

std::string TransportOptions::defaultUserAgent()
{
    return std::string("Daruvel/") + projectVersion + " (+" + projectHomepage + ")";
}

}  // namespace daruvel
