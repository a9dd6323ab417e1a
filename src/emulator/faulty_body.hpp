#pragma once

#include "emulator/fault_rule.hpp"

#include <string>

namespace daruvel {

// The body of a 200 records answer as the rule's broken or misleading server sends it. Rules
// that do not touch the body (statuses, stalls, cut connections) leave it as it is.
std::string faultyBody(std::string body, const FaultRule& rule);

}  // namespace daruvel
