# The Debian package: the two programs and their desktop data, nothing else the build makes.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestovar)
set(CPACK_PACKAGE_VENDOR KESTOVAR)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DSP tuning for car audio over Bluetooth")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "KESTOVAR tunes a 16-output digital sound processor for car audio over Bluetooth"
    "Low Energy: a 36-band parametric EQ per output drawn as a draggable response curve,"
    "crossovers, levels, delays, polarity, routing, noise gates, a surround effect and bass"
    "enhancement, six modes held in the processor and preset files on disk. kestovar-cli"
    "works on preset files and processors from the command line.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The build keeps its debug information for the tests and the sanitizers; users need none.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "KESTOVAR maintainers <maintainers@users.noreply.c-seed-daedb6c6.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, where the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The radio needs BlueZ (the virtual processor does not); Chinese needs Qt's translations and a
# font with the characters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bluez, qt6-translations-l10n, fonts-noto-cjk")
# Only the component the programs and their data install into, so that an install rule a
# dependency brings along stays out of the package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL kestovar)
include(CPack)
