/*
 * Turns a description of the session into the controls style and window size the app starts with.
 * fromProcess reads that description from the environment and the Qt platform; chooseStartLook
 * goes through the sources of a style in order and asks sessionLook when neither the caller nor
 * the environment names one. The choice depends on its arguments alone, so a made-up session can
 * be passed in.
 */
#include "ui/style/controls_style.hpp"

#include <QGuiApplication>

namespace daruvel {

namespace {

bool isSet(const QString& flag)
{
    return flag == QLatin1String("1") || flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool isMobileSession(const SessionEnvironment& session)
{
    static const QStringList phonePlatforms{QStringLiteral("android"), QStringLiteral("ios")};
    // XDG_CURRENT_DESKTOP may be a colon-separated list, so "Phosh:GNOME" counts as a phone
    // session too.
    return isSet(session.mobile) || phonePlatforms.contains(session.platform) ||
           session.currentDesktop.contains(QLatin1String("Phosh"), Qt::CaseInsensitive);
}

// A desktop says so; a bare X or Wayland display without one (a virtual display) is taken for
// a desktop too.
bool isDesktopSession(const SessionEnvironment& session)
{
    static const QStringList windowingPlatforms{
        QStringLiteral("xcb"), QStringLiteral("wayland"), QStringLiteral("wayland-egl"),
        QStringLiteral("windows"), QStringLiteral("cocoa")};
    return isSet(session.kdeFullSession) || !session.currentDesktop.isEmpty() ||
           windowingPlatforms.contains(session.platform);
}

ControlsLook sessionLook(const SessionEnvironment& session, std::optional<QSize> size)
{
    // The mobile test comes first: a phone shell that names a desktop or runs on Wayland would
    // pass isDesktopSession as well.
    if (isMobileSession(session) || !isDesktopSession(session)) return ControlsLook::phone;
    // 599 wide is a phone, 600 goes on to the desktop look; an absent size decides nothing.
    if (size && size->width() < phoneWindowWidth) return ControlsLook::phone;
    return ControlsLook::desktop;
}

}  // namespace

SessionEnvironment SessionEnvironment::fromProcess()
{
    return {.controlsStyle = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE"),
            .mobile = qEnvironmentVariable("QT_QUICK_CONTROLS_MOBILE"),
            .kdeFullSession = qEnvironmentVariable("KDE_FULL_SESSION"),
            .currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            .platform = QGuiApplication::instance() ? QGuiApplication::platformName() : QString()};
}

StartLook chooseStartLook(std::optional<ControlsLook> asked, std::optional<QSize> size,
                          const SessionEnvironment& session, const QStringList& installedStyles)
{
    QString style;
    if (asked)
        style = QString::fromLatin1(*asked == ControlsLook::desktop ? desktopControlsStyle
                                                                    : phoneControlsStyle);
    else if (!session.controlsStyle.isEmpty())
        style = session.controlsStyle;
    else
        style = QString::fromLatin1(sessionLook(session, size) == ControlsLook::desktop
                                        ? desktopControlsStyle
                                        : phoneControlsStyle);
    if (style == QLatin1String(desktopControlsStyle) && !installedStyles.contains(style))
        style = QString::fromLatin1(phoneControlsStyle);
    // Read from the final style, so a fallback to Material also takes the 390x844 window.
    const bool phone = style == QLatin1String(phoneControlsStyle);
    return {style, size.value_or(phone ? phoneWindowSize : desktopWindowSize)};
}

}  // namespace daruvel
