#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace daruvel {

// Records per request, sent as "limit".
inline constexpr std::int64_t feedPageSize = 100;
// Records fetched at most by one query; the server returns the nearest first, so they win.
inline constexpr std::int64_t feedMaxResults = 2000;
// Identifiers per query when fetching stations by id, keeping the filter text short.
inline constexpr std::size_t feedIdsPerQuery = 50;
// The record keys asked for, in the order the decoder expects them.
inline constexpr std::string_view feedFields =
    "id,geom,cp,ville,adresse,pop,departement,gazole_prix,gazole_maj,sp95_prix,sp95_maj,"
    "e10_prix,e10_maj,sp98_prix,sp98_maj,e85_prix,e85_maj,gplc_prix,gplc_maj,"
    "carburants_rupture_temporaire,horaires_automate_24_24,services_service,horaires";

}  // namespace daruvel
