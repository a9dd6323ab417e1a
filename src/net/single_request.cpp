#include "net/single_request.hpp"

namespace daruvel {

std::optional<std::variant<HttpResponse, TransportFailure>> requestOnce(Transport& transport,
                                                                        std::string url,
                                                                        std::stop_token stop)
{
    const auto session = transport.openSession();
    const std::stop_callback wakeOnStop(stop, [&session] { session->wake(); });
    if (stop.stop_requested()) return std::nullopt;
    const RequestId request = session->start(std::move(url));
    while (true) {
        auto finished = session->wait(std::nullopt);
        if (stop.stop_requested()) return std::nullopt;
        if (finished && finished->request == request) return std::move(finished->outcome);
    }
}

std::string failureReason(TransportFailure failure, std::string_view service)
{
    const std::string name(service);
    switch (failure) {
        case TransportFailure::cannotConnect:
            return name + " injoignable";
        case TransportFailure::timedOut:
            return "le " + name + " ne répond pas";
        case TransportFailure::tls:
            return "la connexion sécurisée au " + name + " a échoué";
        case TransportFailure::redirectRefused:
            return "le " + name + " renvoie vers une autre adresse, refusée car non sécurisée";
        case TransportFailure::connectionLost:
            return "la connexion au " + name + " a été interrompue";
        case TransportFailure::other:
            break;
    }
    return "la requête au " + name + " a échoué";
}

}  // namespace daruvel
