#pragma once

namespace daruvel {

// Why a request got no usable answer, as far as the user needs to know.
enum class TransportFailure {
    cannotConnect,   // no network, unknown host, connection refused
    timedOut,        // nothing received for the whole timeout
    tls,             // handshake or certificate check failed, or a URL the policy refuses
    redirectRefused,  // the server sent us on to an address the policy refuses
    connectionLost,  // reset or closed before the answer was complete
    other,
};

}  // namespace daruvel
