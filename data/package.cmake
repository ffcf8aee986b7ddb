# The Debian package: `make package` writes dist/tavro_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavro developers")
set(CPACK_PACKAGE_CONTACT "The Tavro developers <tavro@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for the numbers of eight languages")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavro shows a whole number written out in words in English, German, Spanish,\n\
French, Italian, Swedish, Dutch or Portuguese; you type it in digits and it\n\
tells you whether you were right, keeps a running score and gives a summary\n\
per language when you leave.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tavro/tavro)
# The libraries come from dpkg-shlibdeps; the layout's measures rely on the
# Liberation fonts, and the kept progress on Qt SQL's SQLite driver, which no
# library pulls in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6sql6-sqlite")
# On a Wayland session Qt needs its Wayland plugin to run natively; without
# it the program falls back to Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
