#pragma once

#include <QString>
#include <QUrl>

namespace daruvel {

// Hands a link to the system: the maps apps, the browser. Tests record the links instead.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Whether the system accepted the link (an app or the browser took it).
    virtual bool open(const QUrl& url) = 0;
};

// QDesktopServices::openUrl.
class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

// Opens the app link, and the web link when the app link is not accepted; nothing when
// either text is not a valid URL.
void openPreferringApp(UrlOpener& opener, const QString& appLink, const QString& webLink);

}  // namespace daruvel
