#pragma once

#include "emulator/fault_rule.hpp"

#include <mutex>
#include <optional>
#include <vector>

namespace daruvel {

// Decides, request by request, which fault rule (if any) hits; the first rule that matches and
// still has uses left wins. Safe to call from many request threads.
class FaultInjector {
public:
    explicit FaultInjector(std::vector<FaultRule> rules)
        : rules_(std::move(rules)), used_(rules_.size())
    {
    }

    std::optional<FaultRule> take(std::int64_t offset, std::string_view where);

private:
    std::mutex mutex_;
    const std::vector<FaultRule> rules_;
    std::vector<std::int64_t> used_;
};

}  // namespace daruvel
