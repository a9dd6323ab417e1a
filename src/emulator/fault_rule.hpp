#pragma once

#include "model/expected.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// A misbehaviour to inject into answers of the records endpoint. The command line writes it as
// comma-separated items: who it hits, what it does, how often. For example
//   offset=300,status=503,times=2     the first two requests at offset 300 get a 503 page
//   where=id=,stall=25000             every id query waits 25 s before it is answered
//   close                             every answer is cut after half its body
// Match items (all given must hold): offset=N (the request's offset, 0 when absent),
// where=TEXT (the decoded where text contains TEXT; TEXT cannot hold a comma).
// Action items (exactly one): status=CODE (that status, an HTML body as gateways send),
// stall[=MS] (wait, 25 s by default, past a client's 20 s timeout, then answer normally),
// drip[=MS] (the answer one byte every MS, 1000 by default: never silent long enough to stall),
// close (announce the whole body, send half, close the connection), reset (the same, but the
// connection is reset), truncate (a complete 200 answer whose JSON is cut in half), malformed
// (a 200 answer that is not JSON), mistyped (the first record's id sent as a string),
// huge[=BYTES] (the first record's address padded to BYTES, 500 kB by default), total=N (the
// page with N as its total_count), empty (no results, the true total_count), repeat (the first
// page's records whatever the offset, so ids come back on later pages).
// times=K limits the rule to its first K matching requests; without it the rule always holds.
struct FaultRule {
    enum class Action {
        status,
        stall,
        drip,
        close,
        reset,
        truncate,
        malformed,
        mistyped,
        huge,
        total,
        empty,
        repeat,
    };

    std::optional<std::int64_t> offset;
    std::optional<std::string> whereContains;
    Action action = Action::status;
    int status = 503;
    std::chrono::milliseconds stall{25'000};
    std::chrono::milliseconds drip{1'000};
    std::size_t recordBytes = 500'000;
    std::int64_t totalCount = 0;
    std::optional<std::int64_t> times;

    bool matches(std::int64_t requestOffset, std::string_view where) const;

    friend bool operator==(const FaultRule&, const FaultRule&) = default;
};

// The rule, or an English message saying which item is wrong.
Expected<FaultRule, std::string> parseFaultRule(std::string_view text);

std::string_view actionName(FaultRule::Action action);

}  // namespace daruvel
