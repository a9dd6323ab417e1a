#pragma once

#include "cli/search_command.hpp"
#include "cli/user_profile.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace daruvel::cli {

// `favorites list`: fetches the favourites' current prices by id, stores them and lists them
// cheapest first, as the favourites screen does.
int runFavoritesList(const FuelAPI& api, UserProfile& profile, FuelType fuel,
                     const std::optional<std::string>& now, const OutputOptions& output,
                     LocalDatabase& database);

// `favorites add ID` and `favorites remove ID`: the star of the station detail.
int runFavoritesAdd(UserProfile& profile, std::int64_t id);
int runFavoritesRemove(UserProfile& profile, std::int64_t id);

}  // namespace daruvel::cli
