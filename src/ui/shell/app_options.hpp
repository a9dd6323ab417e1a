#pragma once

#include "model/coordinate.hpp"
#include "model/expected.hpp"
#include "ui/style/controls_style.hpp"
#include "ui/shell/startup_sheet.hpp"

#include <QCommandLineParser>
#include <QSize>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace daruvel {

// What the app's command line asks for.
struct AppOptions {
    static constexpr int tabCount = 5;

    bool demo = false;                   // the feed emulator in-process
    std::optional<std::string> feedUrl;  // else DARUVEL_FEED_URL, else the portal
    std::optional<Coordinate> position;  // a fixed device position
    std::optional<std::filesystem::path> configDir;
    std::optional<std::filesystem::path> dataDir;
    std::optional<QSize> windowSize;          // else the size of the controls' look
    std::optional<ControlsLook> controls;     // else the session's
    bool dark = false;                        // the dark scheme, whatever the desktop's
    std::optional<QString> screenshot;        // PNG path: render once loaded, then quit
    std::optional<QString> startupReport;     // JSON path: measure the start once loaded, then quit
    int tab = 0;                              // index of the tab shown at launch
    std::optional<StartupSheetRequest> open;  // a sheet opened or the list narrowed once loaded

    friend bool operator==(const AppOptions&, const AppOptions&) = default;
};

// Declares the options, --help and --version on the parser.
void addAppOptions(QCommandLineParser& parser);

// The options of a parser that has parsed the arguments, or why they are wrong (French).
Expected<AppOptions, QString> readAppOptions(const QCommandLineParser& parser);

}  // namespace daruvel
