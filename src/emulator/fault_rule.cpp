/*
 * Turns the comma-separated text of a fault rule into a FaultRule and tests requests against it.
 * The parser takes one item at a time, splits it into name and value, and stores it in the rule or
 * stops with an error naming that item. It counts the actions as it goes and checks the count once
 * the text is used up. Action names come from one table, shared by the parser's bare words and by
 * callers that need to print an action.
 */
#include "emulator/fault_rule.hpp"

#include "model/parse_whole.hpp"


namespace daruvel {
namespace {

// Negative numbers are refused here, so the parser's own range checks need only the tighter
// limits.
std::optional<std::int64_t> readNumber(std::string_view text)
{
    const auto value = parseWhole<std::int64_t>(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// The actions written as a bare word.
std::optional<FaultRule::Action> plainAction(std::string_view name)
{
    using Action = FaultRule::Action;
    // Only actions that never take a value are listed; the others have their own branches in
    // parseFaultRule().
    for (const Action action : {Action::close, Action::reset, Action::truncate, Action::malformed,
                                Action::mistyped, Action::empty, Action::repeat})
        if (name == actionName(action)) return action;
    return std::nullopt;
}

}  // namespace

// A criterion that is not set accepts everything, so a rule with neither hits every request.
bool FaultRule::matches(std::int64_t requestOffset, std::string_view where) const
{
    return (!offset || *offset == requestOffset) &&
           (!whereContains || where.find(*whereContains) != std::string_view::npos);
}

std::string_view actionName(FaultRule::Action action)
{
    switch (action) {
        case FaultRule::Action::status:
            return "status";
        case FaultRule::Action::stall:
            return "stall";
        case FaultRule::Action::drip:
            return "drip";
        case FaultRule::Action::close:
            return "close";
        case FaultRule::Action::reset:
            return "reset";
        case FaultRule::Action::truncate:
            return "truncate";
        case FaultRule::Action::malformed:
            return "malformed";
        case FaultRule::Action::mistyped:
            return "mistyped";
        case FaultRule::Action::huge:
            return "huge";
        case FaultRule::Action::total:
            return "total";
        case FaultRule::Action::empty:
            return "empty";
        case FaultRule::Action::repeat:
            return "repeat";
    }
    return {};
}

Expected<FaultRule, std::string> parseFaultRule(std::string_view text)
{
    FaultRule rule;
    int actions = 0;
    while (true) {
        // Without a comma this is npos, and the item is all the remaining text.
        const auto comma = text.find(',');
        const auto item = text.substr(0, comma);
        // Only the first equals sign splits, so "where=id=5" has the name "where" and the value
        // "id=5".
        const auto eq = item.find('=');
        const auto name = item.substr(0, eq);
        const bool hasValue = eq != std::string_view::npos;
        const auto value = hasValue ? item.substr(eq + 1) : std::string_view{};
        // Absent both for a missing value and for one that is not a number; hasValue tells
        // "stall", which keeps the default, from "stall=abc", which is refused.
        const auto number = hasValue ? readNumber(value) : std::nullopt;
        const auto bad = [&] { return "bad fault item \"" + std::string(item) + "\""; };

        if (name == "offset" && number) {
            rule.offset = number;
        } else if (name == "where" && !value.empty()) {
            rule.whereContains = std::string(value);
        } else if (name == "times" && number && *number > 0) {
            rule.times = number;
        } else if (name == "status" && number && *number >= 100 && *number <= 599) {
            rule.action = FaultRule::Action::status;
            rule.status = static_cast<int>(*number);
            ++actions;
        } else if (name == "stall" && (!hasValue || number)) {
            rule.action = FaultRule::Action::stall;
            if (number) rule.stall = std::chrono::milliseconds(*number);
            ++actions;
        } else if (name == "drip" && (!hasValue || (number && *number > 0))) {
            rule.action = FaultRule::Action::drip;
            if (number) rule.drip = std::chrono::milliseconds(*number);
            ++actions;
        } else if (name == "huge" && (!hasValue || number)) {
            rule.action = FaultRule::Action::huge;
            if (number) rule.recordBytes = static_cast<std::size_t>(*number);
            ++actions;
        } else if (name == "total" && number) {
            rule.action = FaultRule::Action::total;
            rule.totalCount = *number;
            // An item given twice overwrites its value, but each action is counted, so even the
            // same action written twice fails the final check.
            ++actions;
        } else if (const auto plain = plainAction(name); !hasValue && plain) {
            rule.action = *plain;
            ++actions;
        } else {
            // Empty items end here too, so an empty text or a trailing comma, as in "close,", is
            // an error.
            return bad();
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // "offset=300" has no action and "close,reset" has two; both are refused.
    if (actions != 1) return std::string("a fault rule needs exactly one action");
    return rule;
}

}  // namespace daruvel
