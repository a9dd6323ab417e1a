/*
 * Swaps characters one for one, so the text keeps its length.
 */
#include "ui/shared/unbroken.hpp"

namespace daruvel {

QString unbroken(QString text)
{
    return text.replace(u'-', QChar(0x2011)).replace(u' ', QChar(0x00A0));
}

}  // namespace daruvel
