/*
 * Pins the French wording of transport failures and HTTP error statuses word for word. Each
 * failure has two forms: a reason in lower case, fit to stand inside a longer message, and a full
 * sentence with its capital and full stop. Callers pass the service's name without an article, and
 * the expected texts supply it.
 */
#include "net/failure_text.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

// The feed's sentences and the other clients' reasons come from the same words.
TEST(FailureText, WordsEachFailureOnceAsAReasonAndAsASentence)
{
    // The name appears as a subject ("le serveur des prix") and after "à", where the article
    // contracts ("au serveur des prix"). Advice such as "Réessayez dans un instant." belongs to
    // some sentences, but to none of the reasons.
    const struct {
        TransportFailure failure;
        std::string reason;
        std::string sentence;
    } cases[] = {
        {TransportFailure::cannotConnect, "impossible de joindre le service d'itinéraire",
         "Impossible de joindre le serveur des prix. Vérifiez votre connexion à Internet."},
        {TransportFailure::timedOut, "le service d'itinéraire ne répond pas",
         "Le serveur des prix ne répond pas. Réessayez dans un instant."},
        {TransportFailure::tls, "la connexion sécurisée au service d'itinéraire a échoué",
         "La connexion sécurisée au serveur des prix a échoué."},
        {TransportFailure::redirectRefused,
         "le service d'itinéraire renvoie vers une autre adresse, refusée car non sécurisée",
         "Le serveur des prix renvoie vers une autre adresse, refusée car non sécurisée."},
        {TransportFailure::connectionLost, "la connexion au service d'itinéraire a été interrompue",
         "La connexion au serveur des prix a été interrompue. Réessayez dans un instant."},
        {TransportFailure::other, "la requête au service d'itinéraire a échoué",
         "La requête au serveur des prix a échoué."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureReason(c.failure, "service d'itinéraire"), c.reason);
        EXPECT_EQ(failureSentence(c.failure, "serveur des prix"), c.sentence);
    }
    // The status code is quoted in both forms; for 503 the sentence also advises trying again.
    EXPECT_EQ(statusReason(404, "service d'itinéraire"),
              "le service d'itinéraire a répondu avec une erreur (404)");
    EXPECT_EQ(statusSentence(503, "serveur des prix"),
              "Le serveur des prix a répondu avec une erreur (503). Réessayez dans un instant.");
}

}  // namespace
}  // namespace daruvel
