#!/usr/bin/env bash
# The one list of Debian packages Daruvel needs to build, test and run.
# Idempotent: installs only what is missing, and refreshes the package lists only then.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config
  # core libraries
  libsimdjson-dev libicu-dev libcurl4-openssl-dev libgeographiclib-dev nlohmann-json3-dev
  # feed emulator
  libmicrohttpd-dev
  # its stand-in map tiles
  libpng-dev
  # command-line tool (Qt D-Bus, in qtbase5-dev, for its desktop notifications)
  libcli11-dev
  # local database and the import of the published price history
  libsqlite3-dev libxml2-dev libzip-dev
  # the app: Qt 5.15 Quick, Location and Positioning, the QML modules it loads (KDE's Kirigami
  # among them), the system icons (Breeze, SVG drawn by Qt's SVG icon engine) and its icon font
  # for the symbols Breeze lacks
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtpositioning5-dev qtlocation5-dev
  # qmlcachegen, which compiles the QML at build time
  qtdeclarative5-dev-tools
  qml-module-org-kde-kirigami2 breeze-icon-theme libqt5svg5
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtlocation qml-module-qtpositioning
  qml-module-org-kde-quickcharts
  # the desktop's own controls, menus, scrollbars, focus frames and tooltips on a desktop
  # session (the org.kde.desktop Qt Quick Controls style; phones keep Material)
  qml-module-org-kde-qqc2desktopstyle
  libqt5positioning5-plugins fonts-material-design-icons-iconfont fonts-dejavu-core
  # the map's tile and plain-background plugins (osm, itemsoverlay)
  libqt5location5-plugins
  # tests and benchmarks: UI tests and screenshots under a virtual display with software GL,
  # and locales with a decimal comma to prove the output does not follow the process locale
  libgtest-dev libgmock-dev libbenchmark-dev qml-module-qttest xvfb xauth libgl1-mesa-dri
  locales-all
  # the alert notifications' test: a private session bus
  dbus-daemon dbus-bin
  # screenshots: picking stations out of the CLI's JSON
  jq
  # packaging: the app icon's PNGs, checks of the desktop entry and the AppStream metainfo
  librsvg2-bin desktop-file-utils appstream
  # the .deb: CPack reads the binaries' library needs with file and dpkg-shlibdeps
  file dpkg-dev
  # fuzzing: clang with its libFuzzer, ASan and UBSan runtimes (scripts/fuzz.sh)
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}" >&2
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
