/*
 * Picks a symbol name for a feed service by searching its lower-cased name for the rule texts,
 * from the first rule to the last.
 */
#include "ui/style/service_icon.hpp"

#include <QStringView>
#include <array>
#include <string_view>
#include <utility>

namespace daruvel {

namespace {

using Rule = std::pair<std::u16string_view, std::u16string_view>;  // contained text, symbol

// Tried in order, the first match wins: "boutique" comes before "lavage", "bar" before "gaz".
constexpr std::array<Rule, 20> rules{{
    {u"24/24", u"creditcard"},
    {u"boutique", u"bag"},
    {u"gonflage", u"tirepressure"},
    {u"lavage", u"drop"},
    {u"laverie", u"drop"},
    {u"toilettes", u"toilet"},
    {u"dab", u"banknote"},
    {u"électrique", u"bolt.car"},
    {u"restauration", u"fork.knife"},
    {u"bar", u"fork.knife"},
    {u"wifi", u"wifi"},
    {u"colis", u"shippingbox"},
    {u"location", u"car.2"},
    {u"réparation", u"wrench.and.screwdriver"},
    {u"poids lourds", u"truck.box"},
    {u"camping", u"bus"},
    {u"douche", u"shower"},
    {u"bébé", u"figure.and.child.holdinghands"},
    {u"gaz", u"flame"},
    {u"gnv", u"flame"},
}};

constexpr std::u16string_view fallbackSymbol = u"checkmark.circle";

// Borrows the characters without copying; the rule texts and symbols are literals, and toString()
// makes the copy that callers keep.
QStringView view(std::u16string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

}  // namespace

QString serviceIcon(const QString& serviceName)
{
    // contains() is case-sensitive here and the rule texts are lower case, so "Boutique
    // alimentaire" must become "boutique alimentaire" to reach "bag". A new rule with a capital
    // letter would never match.
    const QString name = serviceName.toLower();
    for (const auto& [text, symbol] : rules) {
        if (name.contains(view(text))) return view(symbol).toString();
    }
    return view(fallbackSymbol).toString();
}

}  // namespace daruvel
