#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace daruvel {

// The two looks of the app's controls: the desktop's own (KDE's org.kde.desktop style: the
// desktop's buttons, menus, scrollbars, focus frames and tooltips) and the phone style.
enum class ControlsLook : std::uint8_t { desktop, phone };

inline constexpr char desktopControlsStyle[] = "org.kde.desktop";
inline constexpr char phoneControlsStyle[] = "Material";

// What the session tells of itself.
struct SessionEnvironment {
    QString controlsStyle{};   // QT_QUICK_CONTROLS_STYLE, Qt's own choice of a style
    QString mobile{};          // QT_QUICK_CONTROLS_MOBILE, which phone shells set
    QString kdeFullSession{};  // KDE_FULL_SESSION
    QString currentDesktop{};  // XDG_CURRENT_DESKTOP
    QString platform{};        // the Qt platform plugin: xcb, wayland, android…

    // This process's; the platform once the application object exists.
    static SessionEnvironment fromProcess();
};

// The style the controls are drawn in for the whole session, and the window's size at start.
struct StartLook {
    QString style;
    QSize windowSize;

    friend bool operator==(const StartLook&, const StartLook&) = default;
};

// A window narrower than this is a phone's.
inline constexpr int phoneWindowWidth = 600;
inline constexpr QSize phoneWindowSize{390, 844};
inline constexpr QSize desktopWindowSize{1280, 800};

// The look asked for (--controls), else QT_QUICK_CONTROLS_STYLE, else the phone style on a
// mobile session, a phone platform or a window that starts phone-size, else the desktop's on a
// desktop session. The desktop style gives way to the phone style where it is not installed. A
// window whose size is not asked for takes its look's size.
StartLook chooseStartLook(std::optional<ControlsLook> asked, std::optional<QSize> size,
                          const SessionEnvironment& session, const QStringList& installedStyles);

}  // namespace daruvel
