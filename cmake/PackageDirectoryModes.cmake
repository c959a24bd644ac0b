# Run by cpack after it has staged the installation and before it packs it
# (CPACK_PRE_BUILD_SCRIPTS, Package.cmake). The package takes each mode as it
# finds it on disk, and CMake makes the directories it needs with 0755 less
# the builder's umask (CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS as well):
# 0700 under umask 077. Every directory is 0755 here instead. Files already
# have the fixed modes of their install() rules.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}"
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
