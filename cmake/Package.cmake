# The Debian package: `cpack` in a build directory makes kelvora_<version>_<arch>.deb
# from the install rules of Install.cmake, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VENDOR "Kelvora developers")
set(CPACK_PACKAGE_CONTACT "Kelvora developers <developers@kelvora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game racing twelve draughts across an 8 x 8 board")
# Lines stay under 80 characters, as the Debian control format asks.
set(CPACK_PACKAGE_DESCRIPTION [=[
Kelvora is a desktop board game for one or two players. White's twelve
pieces start in the bottom left corner of an 8 x 8 board, Black's in the top
right, and each side must fill the other's corner. A piece steps to an empty
neighbouring cell or jumps over neighbouring pieces, again and again in one
move; nothing is captured. The side that needs fewer moves wins.

Play White against the computer or move both sides yourself; the computer
can also give a hint or play the whole game.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything but the component "program" (bin/kelvora): the package has the
# program in /usr/games instead (Install.cmake).
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} Unspecified /
                                 ${PROJECT_BINARY_DIR} ${PROJECT_NAME} debian /)
set(CPACK_STRIP_FILES ON)
# The same modes whatever the builder's umask: files have their install()
# rules' modes, directories and the archive's members are set after CPack has
# made them (the two scripts say why), the control files by CPack itself.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageDirectoryModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageMemberModes.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from dpkg-shlibdeps; the fonts are loaded by name,
# so they are named here (the record box's "Courier New" is Liberation Mono).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window reaches the Wayland connection through Qt's platform interface,
# which is not bound by Qt's compatibility promise: the package wants the very
# Qt it was built with, as Debian's packages that use it do.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-base-abi (= ${Qt6Core_VERSION})")
# Qt's Wayland platform, so that the game runs natively in a Wayland session
# (without it Qt falls back to X11 through Xwayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libcanberra-pulse")  # the beep under Wayland

include(CPack)
