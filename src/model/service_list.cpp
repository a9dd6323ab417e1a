#include "model/service_list.hpp"

#include "model/service_catalogue.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace daruvel {

namespace {

// A name's length and its first and last bytes tell the catalogue's names apart. They are
// mixed into one of 128 slots by a multiplier, the first that gives each of the catalogue's
// names a slot of its own, found when compiling: a name is then compared with the one name of
// its slot rather than searched for.
constexpr std::size_t slotBits = 7;
constexpr std::uint8_t emptySlot = 0xFF;
using Slots = std::array<std::uint8_t, std::size_t{1} << slotBits>;

constexpr std::uint32_t slotKey(std::string_view name)
{
    return static_cast<std::uint32_t>(name.size() & 0xFF) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(name.front())) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(name.back())) << 16;
}

constexpr std::size_t slotOf(std::uint32_t key, std::uint32_t multiplier)
{
    return (key * multiplier) >> (32 - slotBits);
}

// The catalogue's places by slot, unless two names share one.
constexpr std::optional<Slots> slotsFor(std::uint32_t multiplier)
{
    Slots slots{};
    slots.fill(emptySlot);
    for (std::size_t place = 0; place < serviceCatalogue.size(); ++place) {
        std::uint8_t& slot = slots[slotOf(slotKey(serviceCatalogue[place]), multiplier)];
        if (slot != emptySlot) return std::nullopt;
        slot = static_cast<std::uint8_t>(place);
    }
    return slots;
}

constexpr std::uint32_t slotMultiplier = [] {
    std::uint32_t multiplier = 0x9E3779B1;
    while (!slotsFor(multiplier)) multiplier += 2;
    return multiplier;
}();
constexpr auto catalogueSlots = *slotsFor(slotMultiplier);

std::optional<std::uint8_t> placeInCatalogue(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    const std::uint8_t place = catalogueSlots[slotOf(slotKey(name), slotMultiplier)];
    if (place == emptySlot || serviceCatalogue[place] != name) return std::nullopt;
    return place;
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
