#pragma once

#include <string>
#include <string_view>

namespace daruvel {

// Text from outside (the feed, a file, the database) as UTF-8: a byte sequence that is not
// UTF-8 becomes U+FFFD, so that whatever prints or encodes it never meets a broken sequence.
std::string validUtf8(std::string_view text);

enum class LineBreaks { toSpace, keep };

// Outside text made safe to show as plain text: control characters (C0, DEL, C1) and
// bidirectional controls (overrides, embeddings, isolates, marks) are taken out, so that it
// can neither send escape sequences, forge lines nor reorder what follows. Tabs become a
// space, and so does each line break (a CR LF is one) unless kept, then as one "\n"; a byte
// that is not UTF-8 becomes U+FFFD.
std::string displayText(std::string_view text, LineBreaks lineBreaks = LineBreaks::toSpace);

}  // namespace daruvel
