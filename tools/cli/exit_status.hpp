#pragma once

namespace daruvel::cli {

// The CLI's exit statuses.
enum ExitStatus : int {
    exitOk = 0,
    exitFeedFailure = 1,  // the feed or its data failed
    exitSaveFailure = 1,  // a change could not be saved
    exitUsage = 2,        // a bad argument
};

}  // namespace daruvel::cli
