#pragma once

#include <QString>

namespace daruvel {

// The text as one word for line breaking: its hyphens non-breaking (U+2011) and its spaces
// no-break spaces (U+00A0), so that a name such as a web address never splits over two lines.
QString unbroken(QString text);

}  // namespace daruvel
