#pragma once

#include <QObject>
#include <QString>

namespace daruvel {

// Symbols for QML, read as the singleton Icons: the system theme's icon of a symbol name, the
// glyph in the bundled Material Icons font where the theme has none, and the symbol of a feed
// service.
class Icons : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    // Loads the bundled font into the application's font database, and picks Breeze when the
    // platform names no icon theme.
    explicit Icons(QObject* parent = nullptr);

    QString fontFamily() const { return fontFamily_; }

    // The glyph to draw with fontFamily; a question mark in a circle for a name the table does
    // not know, so a gap in the table shows instead of drawing nothing.
    Q_INVOKABLE QString glyph(const QString& symbolName) const;

    // The freedesktop icon name for a symbol name; empty where the glyph is drawn instead.
    Q_INVOKABLE QString themeName(const QString& symbolName) const;

    Q_INVOKABLE QString serviceIcon(const QString& serviceName) const;

private:
    QString fontFamily_;
};

}  // namespace daruvel
