# The .deb of the three programs (cpack -G DEB). Library dependencies come from the
# binaries (dpkg-shlibdeps); what Qt loads at run time by name, no binary links, is listed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME daruvel)
set(CPACK_PACKAGE_VENDOR "Daruvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cheapest fuel in France, from the open-data price feed")
# CPack puts the summary first and indents the rest as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Daruvel reads the French government's open-data feed of instantaneous pump prices
and ranks the filling stations around you, a town or the visible map area for your
fuel: by price, distance, freshness of the price or the real cost of a full tank
including the drive there and back. The screens are in French.

This package holds the app (daruvel), the same search in a terminal (daruvel-cli)
and a local stand-in for the open-data portal (daruvel-feed-emulator).")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DARUVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DARUVEL_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX ${package_prefix})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# HTTPS to the portal checks certificates against the system's store.
set(runtime_packages ca-certificates)
if(DARUVEL_BUILD_APP)
  # The QML modules the screens import (Kirigami among them), the desktop's controls style,
  # the system icons the symbols are drawn with, and the map's and position's plugins.
  list(APPEND runtime_packages
    qml-module-org-kde-kirigami2 breeze-icon-theme libqt5svg5
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtquick-controls2 qml-module-qtquick-templates2
    qml-module-qtlocation qml-module-qtpositioning
    qml-module-org-kde-quickcharts libqt5location5-plugins libqt5positioning5-plugins
    qml-module-org-kde-qqc2desktopstyle)
endif()
list(JOIN runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
