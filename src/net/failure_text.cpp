/*
 * Builds the French texts for failed requests from a wording that surrounds the service's name.
 * The failure kind or HTTP status picks the wording, then reasonOf() joins it into a bare reason,
 * and sentenceOf() turns that reason into a full sentence with any advice.
 */
#include "net/failure_text.hpp"

namespace daruvel {

namespace {

constexpr std::string_view tryAgain = "Réessayez dans un instant.";

// A reason is `before` SERVICE `after`; its sentence adds the advice, if any.
struct Wording {
    std::string_view before;
    // Owned, unlike its neighbours, because statusWording() builds it at run time and a view would
    // outlive its text.
    std::string after;
    std::string_view advice;
};

Wording wordingOf(TransportFailure failure)
{
    switch (failure) {
        case TransportFailure::cannotConnect:
            return {"impossible de joindre le ", "", "Vérifiez votre connexion à Internet."};
        case TransportFailure::timedOut:
            return {"le ", " ne répond pas", tryAgain};
        case TransportFailure::tls:
            return {"la connexion sécurisée au ", " a échoué", {}};
        case TransportFailure::redirectRefused:
            return {"le ", " renvoie vers une autre adresse, refusée car non sécurisée", {}};
        case TransportFailure::connectionLost:
            return {"la connexion au ", " a été interrompue", tryAgain};
        // Listed instead of using a default, so that compilers can warn when a new failure has no
        // wording.
        case TransportFailure::other:
            break;
    }
    return {"la requête au ", " a échoué", {}};
}

std::string reasonOf(const Wording& wording, std::string_view service)
{
    return std::string(wording.before) + std::string(service) + wording.after;
}

// Every reason starts with a lower-case ASCII letter.
std::string sentenceOf(const Wording& wording, std::string_view service)
{
    // "impossible de joindre le serveur des prix" becomes "Impossible de joindre le serveur des
    // prix. Vérifiez votre connexion à Internet."
    std::string sentence = reasonOf(wording, service);
    // Plain ASCII arithmetic, 'l' giving 'L'; a wording that began with "é" would be corrupted.
    sentence.front() = static_cast<char>(sentence.front() - 'a' + 'A');
    sentence += '.';
    if (!wording.advice.empty()) sentence += ' ' + std::string(wording.advice);
    return sentence;
}

Wording statusWording(long status)
{
    return {"le ", " a répondu avec une erreur (" + std::to_string(status) + ")", tryAgain};
}

}  // namespace

std::string failureReason(TransportFailure failure, std::string_view service)
{
    return reasonOf(wordingOf(failure), service);
}

std::string failureSentence(TransportFailure failure, std::string_view service)
{
    return sentenceOf(wordingOf(failure), service);
}

std::string statusReason(long status, std::string_view service)
{
    return reasonOf(statusWording(status), service);
}

std::string statusSentence(long status, std::string_view service)
{
    return sentenceOf(statusWording(status), service);
}

}  // namespace daruvel
