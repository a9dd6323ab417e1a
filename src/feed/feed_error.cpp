#include "feed/feed_error.hpp"

namespace daruvel {

namespace {

std::string transportMessage(TransportFailure failure)
{
    switch (failure) {
        case TransportFailure::cannotConnect:
            return "Impossible de joindre le serveur des prix. Vérifiez votre connexion à "
                   "Internet.";
        case TransportFailure::timedOut:
            return "Le serveur des prix ne répond pas. Réessayez dans un instant.";
        case TransportFailure::tls:
            return "La connexion sécurisée au serveur des prix a échoué.";
        case TransportFailure::redirectRefused:
            return "Le serveur des prix renvoie vers une autre adresse, refusée car non "
                   "sécurisée.";
        case TransportFailure::connectionLost:
            return "La connexion au serveur des prix a été interrompue. Réessayez dans un "
                   "instant.";
        case TransportFailure::other:
            break;
    }
    return "La requête au serveur des prix a échoué.";
}

}  // namespace

std::optional<int> FeedError::status() const
{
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
    switch (kind_) {
        case Kind::badStatus:
            return "Le serveur des prix a répondu avec une erreur (" +
                   std::to_string(std::get<int>(detail_)) + "). Réessayez dans un instant.";
        case Kind::transport:
            return transportMessage(std::get<TransportFailure>(detail_));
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
