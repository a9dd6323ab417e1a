/*
 * Walks the rules in order under a lock, passes over those that do not match or are used up, and
 * counts a use of the one it returns.
 */
#include "emulator/fault_injector.hpp"

namespace daruvel {

std::optional<FaultRule> FaultInjector::take(std::int64_t offset, std::string_view where)
{
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const auto& rule = rules_[i];
        if (!rule.matches(offset, where) || (rule.times && used_[i] >= *rule.times)) continue;
        ++used_[i];
        return rule;
    }
    return std::nullopt;
}

}  // namespace daruvel
