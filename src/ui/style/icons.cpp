#include "ui/style/icons.hpp"

#include "ui/style/service_icon.hpp"
#include "ui/style/symbol_icons.hpp"
#include "ui/shell/ui_resources.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace daruvel {

namespace {

constexpr char16_t unknownSymbol = 0xE8FD;  // help_outline

}  // namespace

Icons::Icons(QObject* parent) : QObject(parent)
{
    initUiResources();
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(materialIconsResource));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) fontFamily_ = families.first();
}

QString Icons::glyph(const QString& symbolName) const
{
    return QString(QChar(materialIcon(symbolName).value_or(unknownSymbol)));
}

QString Icons::serviceIcon(const QString& serviceName) const
{
    return daruvel::serviceIcon(serviceName);
}

}  // namespace daruvel
