/*
 * Filters a list of stations by a typed query, testing address and city through ICU string search
 * and the postal code by plain prefix. The collator is set up once per query and reused for the
 * stations. The result holds the same pointers as the input, so it is valid only as long as those
 * stations are.
 */
#include "ui/list/narrow_by_query.hpp"

#include "model/french_format.hpp"

#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <memory>

namespace daruvel {

namespace {

// Containment of one pattern, compared as fr_FR collation at secondary strength: letter case
// is ignored, accents are not, canonically equivalent spellings match.
class LocalizedContainment {
public:
    explicit LocalizedContainment(std::string_view pattern)
        : pattern_(icu::UnicodeString::fromUTF8(
              icu::StringPiece(pattern.data(), static_cast<std::int32_t>(pattern.size()))))
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(
            icu::Collator::createInstance(frenchLocale(), status));
        // Leaves collator_ null, upon which foundIn() answers false and just the postal code can
        // still match.
        if (U_FAILURE(status)) return;
        // ICU's StringSearch takes a RuleBasedCollator, hence the cast from the general type.
        collator_.reset(dynamic_cast<icu::RuleBasedCollator*>(collator.release()));
        // At this strength "lyon" finds "LYON", but "evry" does not find "Évry".
        if (collator_) collator_->setStrength(icu::Collator::SECONDARY);
    }

    bool foundIn(std::string_view text) const
    {
        if (text.empty() || !collator_) return false;
        const auto target = icu::UnicodeString::fromUTF8(
            icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
        UErrorCode status = U_ZERO_ERROR;
        icu::StringSearch search(pattern_, target, collator_.get(), nullptr, status);
        if (U_FAILURE(status)) return false;
        const std::int32_t found = search.first(status);
        return U_SUCCESS(status) && found != USEARCH_DONE;
    }

private:
    icu::UnicodeString pattern_;
    std::unique_ptr<icu::RuleBasedCollator> collator_;
};

}  // namespace

std::vector<const Station*> narrowByQuery(std::span<const Station* const> stations,
                                          std::string_view query)
{
    // Must come before the search is built: an empty pattern is an error for StringSearch, which
    // would drop stations instead of keeping them.
    if (query.empty()) return {stations.begin(), stations.end()};
    const LocalizedContainment containment(query);
    std::vector<const Station*> kept;
    for (const Station* station : stations) {
        // Query "69" keeps postal code 69003 but not 38690, unless the address or city contains
        // it.
        if (containment.foundIn(station->address) || containment.foundIn(station->city) ||
            station->postalCode.starts_with(query))
            kept.push_back(station);
    }
    return kept;
}

}  // namespace daruvel
