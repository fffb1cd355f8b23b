# The Debian package: everything the install puts in place, under /usr, the programs
# stripped, its dependencies (Debian's Qt 6 libraries) computed from the programs by
# dpkg-shlibdeps. `cpack` in the build folder makes it; scripts/package does it all.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TALVIMO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TALVIMO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "set up Talvimo GSM alarm units over a serial line")
# Lines of at most 80 characters, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "The person who installs a Talvimo GSM alarm unit, a home-care panel that\n"
    "watches over an elderly person living alone, fills in the unit's settings in\n"
    "one window, writes them into the unit over a serial line, reads them back and\n"
    "keeps them as profile files.\n"
    "\n"
    "The package also holds talvimo, which does the same from a shell, and\n"
    "talvimo-unit-sim, a simulated unit to try everything without the hardware.\n"
    "A udev rule lets the person at the computer use the common USB-serial\n"
    "adapters without joining the dialout group.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own catalogs: its file, print and message dialogs in the program's language; Qt's
# PostgreSQL driver, which the team's register is reached through (loaded when used, so
# dpkg-shlibdeps does not see it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libqt6sql6-psql")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
