#include "model/station.hpp"

#include "model/french_format.hpp"

namespace daruvel {

std::string Station::cityLine() const
{
    return postalCode + " " + capitalizeWords(city);
}

}  // namespace daruvel
