/*
 * Passes links to the desktop and falls back from an app link to its web link according to what
 * open() returns.
 */
#include "ui/detail/url_opener.hpp"

#include <QDesktopServices>

namespace daruvel {

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void openPreferringApp(UrlOpener& opener, const QString& appLink, const QString& webLink)
{
    const QUrl app(appLink, QUrl::StrictMode);
    const QUrl web(webLink, QUrl::StrictMode);
    // Both links are checked before either is opened, so an invalid web link also holds back a
    // valid app link.
    if (!app.isValid() || !web.isValid()) return;
    if (!opener.open(app)) opener.open(web);
}

}  // namespace daruvel
