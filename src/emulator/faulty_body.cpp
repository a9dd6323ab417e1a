/*
 * Rewrites a good answer body into the broken or misleading one a fault rule asks for. Some faults
 * work on the bare text, while others parse the page, change one part and write it out again.
 */
#include "emulator/faulty_body.hpp"

#include <nlohmann/json.hpp>

namespace daruvel {

namespace {

using Page = nlohmann::ordered_json;

// The page with its first record changed, when it has one.
template <class Change>
std::string withFirstRecord(const std::string& body, Change change)
{
    // The ordered type keeps the members in their order; the page is written back without its
    // original spacing.
    Page page = Page::parse(body);
    auto& results = page["results"];
    // An empty page has no first record to change and keeps its content.
    if (!results.empty()) change(results.front());
    return page.dump();
}

}  // namespace

std::string faultyBody(std::string body, const FaultRule& rule)
{
    using Action = FaultRule::Action;
    switch (rule.action) {
        case Action::truncate:
            // Rounds down: 101 bytes leave 50.
            body.resize(body.size() / 2);
            return body;
        case Action::malformed:
            return R"({"total_count": 1, "results": [{"id": 44000001,,})";
        case Action::mistyped:
            return withFirstRecord(body, [](Page& record) {
                record["id"] = std::to_string(record["id"].get<std::int64_t>());
            });
        case Action::huge:
            return withFirstRecord(body, [&](Page& record) {
                record["adresse"] = std::string(rule.recordBytes, 'A');
            });
        case Action::total: {
            Page page = Page::parse(body);
            page["total_count"] = rule.totalCount;
            return page.dump();
        }
        case Action::empty: {
            Page page = Page::parse(body);
            page["results"] = Page::array();
            return page.dump();
        }
        // These are played out by the caller, in the status, the timing, the connection or the
        // query; naming them all lets a compiler warn about an action not handled here.
        case Action::status:
        case Action::stall:
        case Action::drip:
        case Action::close:
        case Action::reset:
        case Action::repeat:
            break;
    }
    return body;
}

}  // namespace daruvel
