#pragma once

#include <string>
#include <string_view>

namespace daruvel::cli {

// Outside text made safe to print on a terminal: control characters (C0, DEL, C1) and
// bidirectional controls (overrides, embeddings, isolates, marks) are taken out, so that it
// can neither send escape sequences, forge lines nor reorder what follows. Line breaks and
// tabs become a space; a byte that is not UTF-8 becomes U+FFFD.
std::string terminalSafe(std::string_view text);

}  // namespace daruvel::cli
