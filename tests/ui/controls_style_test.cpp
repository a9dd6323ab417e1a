/*
 * Checks chooseStartLook, which turns an asked look, a window size, a session's environment and
 * the installed styles into a controls style and an opening size. Each table row is one such call
 * with its expected result, and a single test body runs them all. Together the rows fix an order:
 * the asked look wins over the style variable, and the variable over the session and the size. The
 * desktop style is expected only where it is installed. Sessions are structs filled by hand, so
 * the machine's own desktop has no part in the results.
 */
#include "ui/style/controls_style.hpp"

#include <QtTest>

// QTest keeps table cells as QVariant, which needs these types declared. The macro specialises a
// Qt template, so it has to stand outside namespace daruvel and ahead of the first addColumn that
// uses the type.
Q_DECLARE_METATYPE(daruvel::SessionEnvironment)
Q_DECLARE_METATYPE(std::optional<daruvel::ControlsLook>)
Q_DECLARE_METATYPE(std::optional<QSize>)
Q_DECLARE_METATYPE(daruvel::StartLook)

namespace daruvel {

namespace {

const QStringList bothInstalled{QStringLiteral("Default"), QStringLiteral("Material"),
                                QStringLiteral("org.kde.desktop")};
const QString desktop = QString::fromLatin1(desktopControlsStyle);
const QString phone = QString::fromLatin1(phoneControlsStyle);

// Returned by value, so a row can change one field, as plasmaMobile and styleNamed do, and leave
// the other rows alone.
SessionEnvironment plasma()
{
    return {.kdeFullSession = QStringLiteral("true"), .currentDesktop = QStringLiteral("KDE"),
            .platform = QStringLiteral("wayland")};
}

}  // namespace

// The style the app's controls take for a session, and the size its window opens at.
class ControlsStyleTest : public QObject {
    Q_OBJECT

private slots:
    void lookFollowsTheSessionAndTheWindow_data()
    {
        QTest::addColumn<SessionEnvironment>("session");
        QTest::addColumn<std::optional<ControlsLook>>("asked");
        QTest::addColumn<std::optional<QSize>>("size");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<StartLook>("expected");

        // Typed empty values: QTest wants a cell of exactly the column's type, which a bare
        // std::nullopt is not. For the same reason the sizes below are wrapped in std::optional.
        const std::optional<ControlsLook> none;
        const std::optional<QSize> anySize;
        SessionEnvironment gnome{.currentDesktop = QStringLiteral("GNOME"),
                                 .platform = QStringLiteral("wayland")};
        SessionEnvironment plasmaMobile = plasma();
        plasmaMobile.mobile = QStringLiteral("1");
        // The desktop's name is a list parted by colons. Phosh also names GNOME in it, yet must
        // get the phone's style where plain GNOME gets the desktop's.
        SessionEnvironment phosh{.currentDesktop = QStringLiteral("Phosh:GNOME"),
                                 .platform = QStringLiteral("wayland")};
        SessionEnvironment android{.platform = QStringLiteral("android")};
        SessionEnvironment bareDisplay{.platform = QStringLiteral("xcb")};
        SessionEnvironment offscreen{.platform = QStringLiteral("offscreen")};
        SessionEnvironment styleNamed = plasma();
        styleNamed.controlsStyle = QStringLiteral("Material");
        SessionEnvironment desktopNamed = offscreen;
        desktopNamed.controlsStyle = desktop;

        QTest::newRow("plasma") << plasma() << none << anySize << bothInstalled
                                << StartLook{desktop, desktopWindowSize};
        // A tall window is not enough for the phone's look: at 800 wide the desktop style stays,
        // and the given size is kept.
        QTest::newRow("gnome, a tablet's window") << gnome << none << std::optional(QSize(800, 1280))
                                                  << bothInstalled << StartLook{desktop, {800, 1280}};
        QTest::newRow("a bare display") << bareDisplay << none << anySize << bothInstalled
                                        << StartLook{desktop, desktopWindowSize};
        // Same session as the first row, so the 390x844 size alone turns the look into the
        // phone's.
        QTest::newRow("plasma, a phone-size window")
            << plasma() << none << std::optional(QSize(390, 844)) << bothInstalled
            << StartLook{phone, {390, 844}};
        // The mobile mark outweighs a desktop-size window. The size changes nothing here and comes
        // back as given.
        QTest::newRow("plasma mobile") << plasmaMobile << none << std::optional(QSize(1280, 800))
                                       << bothInstalled << StartLook{phone, {1280, 800}};
        QTest::newRow("phosh") << phosh << none << anySize << bothInstalled
                               << StartLook{phone, phoneWindowSize};
        QTest::newRow("android") << android << none << anySize << bothInstalled
                                 << StartLook{phone, phoneWindowSize};
        // The offscreen platform gets the phone's look even at 1280x800, a size that would suit a
        // desktop.
        QTest::newRow("no display") << offscreen << none << std::optional(QSize(1280, 800))
                                    << bothInstalled << StartLook{phone, {1280, 800}};
        // With no size given, the window follows the style finally chosen, not the session: Plasma
        // without the desktop style opens at the phone's size.
        QTest::newRow("desktop style missing") << plasma() << none << anySize
                                               << QStringList{QStringLiteral("Material")}
                                               << StartLook{phone, phoneWindowSize};
        QTest::newRow("asked for the phone's")
            << plasma() << std::optional(ControlsLook::phone) << anySize << bothInstalled
            << StartLook{phone, phoneWindowSize};
        // The asked look beats two signs for the phone at once, the platform and the size, but
        // does not replace the size.
        QTest::newRow("asked for the desktop's at phone size")
            << android << std::optional(ControlsLook::desktop) << std::optional(QSize(390, 844))
            << bothInstalled << StartLook{desktop, {390, 844}};
        QTest::newRow("asked over the variable")
            << styleNamed << std::optional(ControlsLook::desktop) << anySize << bothInstalled
            << StartLook{desktop, desktopWindowSize};
        QTest::newRow("the variable over the session")
            << styleNamed << none << anySize << bothInstalled << StartLook{phone, phoneWindowSize};
        QTest::newRow("the variable without a session")
            << desktopNamed << none << std::optional(QSize(800, 1280)) << bothInstalled
            << StartLook{desktop, {800, 1280}};
        // Naming the desktop style does not help when it is not installed; the phone's style and
        // size are taken instead.
        QTest::newRow("the variable, the style missing")
            << desktopNamed << none << anySize << QStringList{QStringLiteral("Material")}
            << StartLook{phone, phoneWindowSize};
    }
    void lookFollowsTheSessionAndTheWindow()
    {
        QFETCH(SessionEnvironment, session);
        QFETCH(std::optional<ControlsLook>, asked);
        QFETCH(std::optional<QSize>, size);
        QFETCH(QStringList, installed);
        QFETCH(StartLook, expected);
        const StartLook look = chooseStartLook(asked, size, session, installed);
        // Style and size are compared apart, so a failure tells which of the two is wrong.
        QCOMPARE(look.style, expected.style);
        QCOMPARE(look.windowSize, expected.windowSize);
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::ControlsStyleTest)
#include "controls_style_test.moc"
