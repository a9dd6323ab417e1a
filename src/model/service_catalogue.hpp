#pragma once

#include <array>
#include <string_view>

namespace daruvel {

// The service names a search can require, spelled exactly as the feed spells them, in the
// order the filters offer them.
inline constexpr std::array<std::string_view, 27> serviceCatalogue{
    "Automate CB 24/24",
    "Boutique alimentaire",
    "Boutique non alimentaire",
    "Station de gonflage",
    "Lavage automatique",
    "Lavage manuel",
    "Toilettes publiques",
    "DAB (Distributeur automatique de billets)",
    "Bornes électriques",
    "Restauration à emporter",
    "Restauration sur place",
    "Bar",
    "Wifi",
    "Relais colis",
    "Location de véhicule",
    "Services réparation / entretien",
    "Piste poids lourds",
    "Aire de camping-cars",
    "Douches",
    "Espace bébé",
    "Laverie",
    "Vente de gaz domestique (Butane, Propane)",
    "Vente de fioul domestique",
    "Vente de pétrole lampant",
    "Vente d'additifs carburants",
    "Carburant additivé",
    "GNV",
};

}  // namespace daruvel
