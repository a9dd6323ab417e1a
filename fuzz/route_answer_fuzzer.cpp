// A routing service's answer, Géoplateforme's or OSRM's, with the status its first byte picks,
// then the checks a trip makes of it.
#include "fuzz_input.hpp"
#include "route/route_line.hpp"
#include "route/route_plausibility.hpp"
#include "route/routing_request.hpp"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    static constexpr long statuses[] = {200, 400, 404, 500};
    const long status = statuses[data[0] % 4];
    const auto route = daruvel::decodeRouteAnswer(status, daruvel::fuzzText(data + 1, size - 1));
    if (!route) return 0;
    if (route->line.size() < 2 || !(route->lengthKm > 0) || route->duration.count() <= 0)
        __builtin_trap();
    const daruvel::RouteLine line(route->line);
    if (!std::isfinite(line.lengthKm())) __builtin_trap();
    (void)daruvel::implausibleTrip(*route, route->line.front(), route->line.back());
    return 0;
}
