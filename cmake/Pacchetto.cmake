# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the release build folder.
set(CPACK_PACKAGE_NAME abaquo)
set(CPACK_PACKAGE_VENDOR Verlumi)
set(CPACK_PACKAGE_CONTACT "Verlumi <abaquo@verlumi.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desk calculator with a paper tape, VAT and currency exchange")
set(CPACK_PACKAGE_DESCRIPTION
    "Abaquo takes the place of a desk adding machine with its paper tape: the four
operations, percent and change of sign, VAT added to an amount or separated out
of it at the rate the user sets, every figure also shown in a second currency
through five editable exchange pairs, and a tape of up to 1000 rows to view,
copy and print. It is a small window that stays on top of the others and is
worked from the keyboard as fast as with the mouse, in Italian or English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.verlumi.example/abaquo/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the native Wayland platform, the
# translations of Qt's own buttons, the opener of the help pages and of the e-mail.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, xdg-utils")
# Folders in the package are 0755 whatever the umask of whoever builds it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
