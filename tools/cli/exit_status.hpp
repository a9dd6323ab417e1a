#pragma once

namespace daruvel::cli {

// The CLI's exit statuses.
enum ExitStatus : int {
    exitOk = 0,
    exitFeedFailure = 1,  // the feed or its data failed
    exitUsage = 2,        // a bad argument
};

}  // namespace daruvel::cli
