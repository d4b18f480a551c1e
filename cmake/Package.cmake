# The Debian package of the release build (scripts/package.sh runs cpack): the installed layout
# under /usr, its dependencies computed from the binaries by dpkg-shlibdeps. The desktop caches
# (file types, desktop entries, icons) are refreshed by the triggers that shared-mime-info,
# desktop-file-utils and hicolor-icon-theme hold on their folders, so the package needs no
# maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tesseltool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The TesselTool developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quilting layouts for multi-hooping embroidery machines")
set(CPACK_PACKAGE_DESCRIPTION
    "TesselTool lays one quilting design out over a whole quilt or border\n"
    "for home embroidery machines that quilt in several hoopings. It chooses\n"
    "how many hoopings go across and down and at what scale so that a whole\n"
    "number fills the area, lets you build patterns of your own, prints 1:1\n"
    "paper templates and writes the result for the machine. The package also\n"
    "holds tessel, a command-line tool with the same layout logic.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(TESSEL_MAINTAINER "TesselTool developers <tesseltool@example.org>" CACHE STRING
    "The maintainer the Debian package names")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TESSEL_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without a font Qt draws every character as the same empty box.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
