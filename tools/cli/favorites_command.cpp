/*
 * Lists, adds and removes favourite stations through the profile's settings. Listing reads the
 * saved ids, fetches those stations and ranks them at the instant resolved beforehand; adding and
 * removing share one setter and need no feed.
 */
#include "cli/favorites_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "feed/fuel_api.hpp"

#include <iostream>
#include <vector>

namespace daruvel::cli {

int runFavoritesList(const FuelAPI& api, UserProfile& profile, FuelType fuel,
                     const std::optional<std::string>& now, const OutputOptions& output,
                     LocalDatabase& database)
{
    const std::optional<Timestamp> instant = commandNow(now);
    if (!instant) return exitUsage;

    const std::set<std::int64_t> ids = profile.settings().favoriteStationIDs();
    // With --json an empty set goes on to the fetch path, so this French hint does not replace the
    // document on stdout.
    if (ids.empty() && !output.json) {
        std::cout << "Aucun favori\nAjoutez-en avec : daruvel-cli favorites add ID\n";
        return exitOk;
    }
    const std::vector<std::int64_t> idList(ids.begin(), ids.end());
    return fetchAndPrint(
        [&](FeedObserver* progress) {
            // The fetch result passes through the local database on its way to the report. No
            // fallback is given, so a feed failure ends in the failure status.
            return database.kept(api.fetchStations(idList, {}, progress));
        },
        [&](const std::vector<Station>& stations) {
            return favoritesReport(stations, ids, fuel, *instant);
        },
        output);
}

int runFavoritesAdd(UserProfile& profile, std::int64_t id)
{
    const auto added = profile.settings().setFavorite(id, true);
    // The outer result tells whether the save worked, the inner boolean whether the set changed.
    if (!added) return profile.saveFailed(added.error());
    std::cout << (*added ? "Ajoutée aux favoris : " : "Déjà dans les favoris : ") << id << '\n';
    return exitOk;
}

int runFavoritesRemove(UserProfile& profile, std::int64_t id)
{
    const auto removed = profile.settings().setFavorite(id, false);
    if (!removed) return profile.saveFailed(removed.error());
    std::cout << (*removed ? "Retirée des favoris : " : "Pas dans les favoris : ") << id << '\n';
    return exitOk;
}

}  // namespace daruvel::cli
