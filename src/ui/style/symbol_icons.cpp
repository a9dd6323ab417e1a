/*
 * Translates a symbol name into a Material glyph or a theme icon name through one constant table
 * fixed at compile time. Both public functions go through the same binary search, so they agree on
 * which names are known. They differ in how they report a gap: the glyph lookup returns an absent
 * value, while the theme lookup returns an empty string, both for an unknown name and for a known
 * one without a theme icon. The search relies on the table's order, which the build checks.
 */
#include "ui/style/symbol_icons.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace daruvel {

namespace {

// One row of the table. The views point at string literals, so rows own nothing and stay valid for
// the whole run.
struct Entry {
    std::u16string_view symbol;
    std::u16string_view themeName;  // empty where the theme has nothing close
    // A single UTF-16 unit, so only code points up to 0xFFFF fit; a glyph beyond that would need a
    // wider type here and in materialIcon's result.
    char16_t glyph;
};

// Every symbol name the screens draw, with the freedesktop icon of the same meaning in Breeze
// and the closest Material icon (its name in the comment). Sorted by symbol name.
constexpr auto table = std::to_array<Entry>({
    {u"arrow.clockwise", u"view-refresh", 0xE5D5},                           // refresh
    {u"arrow.triangle.turn.up.right.circle.fill", u"", 0xE988},              // assistant_direction
    {u"bag", u"", 0xF1CC},                                                   // shopping_bag
    {u"banknote", u"", 0xEF63},                                              // payments
    {u"bell", u"notifications", 0xE7F4},                                     // notifications
    {u"bolt.car", u"", 0xEB1C},                                              // electric_car
    {u"building.columns", u"institution", 0xE84F},                           // account_balance
    {u"bus", u"", 0xE530},                                                   // directions_bus
    {u"car.2", u"", 0xEA55},                                                 // car_rental
    {u"car.fill", u"car", 0xE531},                                           // directions_car
    {u"checkmark", u"dialog-ok-apply", 0xE5CA},                              // check, not the emblem
    {u"checkmark.circle", u"", 0xE92D},                                      // check_circle_outline
    {u"checkmark.circle.fill", u"dialog-ok", 0xE86C},                        // check_circle
    {u"clock", u"clock", 0xE8B5},                                            // schedule
    {u"clock.arrow.circlepath", u"view-history", 0xE889},                    // history
    {u"clock.fill", u"clock", 0xE924},                                       // watch_later
    {u"creditcard", u"", 0xE870},                                            // credit_card
    {u"crown.fill", u"", 0xEA23},                                            // emoji_events
    {u"curlybraces", u"code-context", 0xEAD3},                               // data_object
    {u"drop", u"", 0xE798},                                                  // water_drop
    {u"exclamationmark.triangle.fill", u"dialog-warning-symbolic", 0xE002},  // warning
    {u"figure.and.child.holdinghands", u"", 0xF1A2},                         // family_restroom
    {u"flame", u"", 0xEF55},                                              // local_fire_department
    {u"fork.knife", u"", 0xE56C},                                         // restaurant
    {u"fuelpump.slash", u"", 0xEA76},                                     // search_off
    {u"gearshape", u"settings-configure", 0xE8B8},                        // settings
    {u"line.3.horizontal.decrease", u"view-filter", 0xE152},              // filter_list
    {u"line.3.horizontal.decrease.circle", u"view-filter", 0xE152},       // filter_list
    {u"line.3.horizontal.decrease.circle.fill", u"view-filter", 0xEF4F},  // filter_alt
    {u"list.bullet", u"view-list-details", 0xE241},                       // format_list_bulleted
    {u"location", u"find-location", 0xE569},                              // near_me
    {u"location.fill", u"find-location", 0xE569},                         // near_me
    {u"magnifyingglass", u"edit-find", 0xE8B6},                           // search
    {u"map", u"map-flat", 0xE55B},                                        // map
    {u"map.fill", u"map-flat", 0xE55B},                                   // map
    {u"mappin.and.ellipse", u"mark-location", 0xE55E},                    // pin_drop
    {u"road.lanes", u"", 0xEF3B},                                         // add_road
    {u"shippingbox", u"", 0xE1A1},                                        // inventory_2
    {u"shower", u"", 0xF061},                                             // shower
    {u"square.and.arrow.up", u"document-share", 0xE6B8},                  // ios_share
    {u"star", u"non-starred-symbolic", 0xE83A},                           // star_border
    {u"star.fill", u"starred-symbolic", 0xE838},                          // star
    {u"star.slash", u"bookmark-remove", 0xE59A},                          // bookmark_remove
    {u"tirepressure", u"", 0xEBC8},                                       // tire_repair
    {u"toilet", u"", 0xE63D},                                             // wc
    {u"trash", u"edit-delete", 0xE872},                                   // delete
    {u"truck.box", u"", 0xE558},                                          // local_shipping
    {u"wifi", u"network-wireless-symbolic", 0xE63E},                      // wifi
    {u"wrench.and.screwdriver", u"", 0xF10B},                             // handyman
    {u"xmark", u"window-close", 0xE5CD},                                  // close
    {u"xmark.circle.fill", u"dialog-close", 0xE5C9},                      // cancel
});

// lower_bound gives wrong answers on an unsorted table, so a row added in the wrong place stops
// the build. The order is by code unit: a prefix comes before its extensions ("star" before
// "star.fill"), and "." before any letter. Equal neighbours pass this check, so keep symbols
// unique: with two rows of one name, only the first would be found.
static_assert(std::ranges::is_sorted(table, {}, &Entry::symbol));

// Returns the row whose symbol equals the name exactly, case included, or null. The pointer leads
// into the constant table, so callers may keep it and must not free it.
const Entry* find(QStringView symbolName)
{
    // Wraps the caller's characters without copying, so that they compare directly with the
    // table's views; the wrapper is only used during this call.
    const std::u16string_view name(symbolName.utf16(), std::size_t(symbolName.size()));
    const auto found = std::ranges::lower_bound(table, name, {}, &Entry::symbol);
    // lower_bound gives the first row not less than the name, which need not be a match:
    // "star.fil" lands on "star.fill" and is rejected by the comparison, while "zoom" runs past
    // "xmark.circle.fill" to the end. The end test must come first, because the end iterator can't
    // be read.
    return found == table.end() || found->symbol != name ? nullptr : &*found;
}

}  // namespace

// For "star.fill" this gives 0xE838. The absent value leaves the choice of a substitute glyph to
// the caller.
std::optional<char16_t> materialIcon(QStringView symbolName)
{
    const Entry* entry = find(symbolName);
    if (!entry) return std::nullopt;
    return entry->glyph;
}

// For "star.fill" this gives "starred-symbolic". "bag" is in the table but has no theme icon, so
// it gives an empty string just as an unknown name does; callers can't tell the two apart here.
QString themeIconName(QStringView symbolName)
{
    const Entry* entry = find(symbolName);
    if (!entry) return {};
    // The length is passed because a string view doesn't promise a terminating zero, which
    // fromUtf16 would otherwise look for.
    return QString::fromUtf16(entry->themeName.data(), qsizetype(entry->themeName.size()));
}

}  // namespace daruvel
