#include "model/service_list.hpp"

#include "model/same_text.hpp"
#include "model/service_catalogue.hpp"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace daruvel {

namespace {

// The catalogue's places, as bits, for each length of name: a length has at most four names,
// so a name is compared with those few rather than searched for.
constexpr auto placesByLength = [] {
    static_assert(serviceCatalogue.size() <= 32);
    std::array<std::uint32_t, std::ranges::max(serviceCatalogue, {}, &std::string_view::size).size() + 1>
        places{};
    for (std::size_t place = 0; place < serviceCatalogue.size(); ++place)
        places[serviceCatalogue[place].size()] |= std::uint32_t{1} << place;
    return places;
}();

std::optional<std::uint8_t> placeInCatalogue(std::string_view name)
{
    if (name.size() >= placesByLength.size()) return std::nullopt;
    for (auto places = placesByLength[name.size()]; places != 0; places &= places - 1) {
        const auto place = static_cast<std::uint8_t>(std::countr_zero(places));
        if (sameText(serviceCatalogue[place], name)) return place;
    }
    return std::nullopt;
}

}  // namespace

ServiceList::ServiceList(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) push_back(name);
}

void ServiceList::push_back(std::string_view name)
{
    if (texts_.empty()) {
        const auto place = placeInCatalogue(name);
        if (place && known_.size() < KnownNames::capacity) {
            known_.push_back(*place);
            return;
        }
        std::vector<std::string> texts(begin(), end());
        texts_ = std::move(texts);
        known_ = {};
    }
    texts_.emplace_back(name);
}

std::string_view ServiceList::operator[](std::size_t index) const
{
    return texts_.empty() ? serviceCatalogue[known_[index]] : std::string_view(texts_[index]);
}

bool ServiceList::contains(std::string_view name) const
{
    return std::ranges::find(*this, name) != end();
}

bool operator==(const ServiceList& a, const ServiceList& b)
{
    return std::ranges::equal(a, b);
}

}  // namespace daruvel
