#include "ui/style/symbol_icons.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace daruvel {

namespace {

using Entry = std::pair<std::u16string_view, char16_t>;

// Every symbol name the screens draw, with the closest Material icon (its name in the comment).
// Sorted by symbol name.
constexpr auto table = std::to_array<Entry>({
    {u"arrow.clockwise", 0xE5D5},                           // refresh
    {u"arrow.triangle.turn.up.right.circle.fill", 0xE988},  // assistant_direction
    {u"bag", 0xF1CC},                                       // shopping_bag
    {u"banknote", 0xEF63},                                  // payments
    {u"bolt.car", 0xEB1C},                                  // electric_car
    {u"building.columns", 0xE84F},                          // account_balance
    {u"bus", 0xE530},                                       // directions_bus
    {u"car.2", 0xEA55},                                     // car_rental
    {u"car.fill", 0xE531},                                  // directions_car
    {u"checkmark", 0xE5CA},                                 // check
    {u"checkmark.circle", 0xE92D},                          // check_circle_outline
    {u"checkmark.circle.fill", 0xE86C},                     // check_circle
    {u"clock", 0xE8B5},                                     // schedule
    {u"clock.arrow.circlepath", 0xE889},                    // history
    {u"clock.fill", 0xE924},                                // watch_later
    {u"creditcard", 0xE870},                                // credit_card
    {u"crown.fill", 0xEA23},                                // emoji_events
    {u"curlybraces", 0xEAD3},                               // data_object
    {u"drop", 0xE798},                                      // water_drop
    {u"exclamationmark.triangle.fill", 0xE002},             // warning
    {u"figure.and.child.holdinghands", 0xF1A2},             // family_restroom
    {u"flame", 0xEF55},                                     // local_fire_department
    {u"fork.knife", 0xE56C},                                // restaurant
    {u"fuelpump.slash", 0xEA76},                            // search_off
    {u"gearshape", 0xE8B8},                                 // settings
    {u"line.3.horizontal.decrease", 0xE152},                // filter_list
    {u"line.3.horizontal.decrease.circle", 0xE152},         // filter_list
    {u"line.3.horizontal.decrease.circle.fill", 0xEF4F},    // filter_alt
    {u"list.bullet", 0xE241},                               // format_list_bulleted
    {u"location", 0xE569},                                  // near_me
    {u"location.fill", 0xE569},                             // near_me
    {u"magnifyingglass", 0xE8B6},                           // search
    {u"map", 0xE55B},                                       // map
    {u"map.fill", 0xE55B},                                  // map
    {u"mappin.and.ellipse", 0xE55E},                        // pin_drop
    {u"road.lanes", 0xEF3B},                                // add_road
    {u"shippingbox", 0xE1A1},                               // inventory_2
    {u"shower", 0xF061},                                    // shower
    {u"square.and.arrow.up", 0xE6B8},                       // ios_share
    {u"star", 0xE83A},                                      // star_border
    {u"star.fill", 0xE838},                                 // star
    {u"star.slash", 0xE59A},                                // bookmark_remove
    {u"tirepressure", 0xEBC8},                              // tire_repair
    {u"toilet", 0xE63D},                                    // wc
    {u"truck.box", 0xE558},                                 // local_shipping
    {u"wifi", 0xE63E},                                      // wifi
    {u"wrench.and.screwdriver", 0xF10B},                    // handyman
    {u"xmark.circle.fill", 0xE5C9},                         // cancel
});

static_assert(std::ranges::is_sorted(table, {}, &Entry::first));

}  // namespace

std::optional<char16_t> materialIcon(QStringView symbolName)
{
    const std::u16string_view name(symbolName.utf16(), std::size_t(symbolName.size()));
    const auto found = std::ranges::lower_bound(table, name, {}, &Entry::first);
    if (found == table.end() || found->first != name) return std::nullopt;
    return found->second;
}

}  // namespace daruvel
