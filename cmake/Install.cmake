# What `cmake --install` lays down where a Linux desktop looks for it: the
# program, its menu entry, its AppStream metainfo, the icon in every hicolor
# size, a man page and the copyright notice. Included after ui/ defines the
# `kelvora` target.
include(GNUInstallDirs)

set(KELVORA_APP_ID org.kelvora.Kelvora)
set(kelvora_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(kelvora_metainfo ${kelvora_packaging_dir}/${KELVORA_APP_ID}.metainfo.xml)

# Every version needs its own <release> entry; catch a forgotten one at once.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kelvora_metainfo})
file(READ ${kelvora_metainfo} kelvora_metainfo_text)
string(FIND "${kelvora_metainfo_text}" "<release version=\"${PROJECT_VERSION}\"" kelvora_release_at)
if(kelvora_release_at EQUAL -1)
  message(FATAL_ERROR "${kelvora_metainfo} has no <release> for version ${PROJECT_VERSION}")
endif()

# The program links only system libraries; the $ORIGIN search path that Qt's
# project set-up gives it would only be noise in /usr/bin or /usr/games.
set_property(TARGET kelvora PROPERTY INSTALL_RPATH "")
# A position-independent executable, whatever the compiler's default.
include(CheckPIESupported)
check_pie_supported()
set_property(TARGET kelvora PROPERTY POSITION_INDEPENDENT_CODE ON)
# `cmake --install` puts the program into bin/ as usual. The Debian package
# leaves that component out and takes the component "debian" instead: the
# program in /usr/games, where Debian keeps its games, and lintian's notes on
# the package (Package.cmake picks the components).
install(TARGETS kelvora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS kelvora RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
# Stripped as Debian strips its programs: also without the compilers' notes.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/kelvora\" COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${kelvora_packaging_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME kelvora COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${kelvora_packaging_dir}/${KELVORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kelvora_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "${KELVORA_APP_ID}.*")
install(FILES ${kelvora_packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvora)

# The man page and the changelog are shipped compressed, as Debian expects.
configure_file(${kelvora_packaging_dir}/kelvora.6.in ${PROJECT_BINARY_DIR}/packaging/kelvora.6 @ONLY)
configure_file(${kelvora_packaging_dir}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog COPYONLY)
find_program(KELVORA_GZIP gzip REQUIRED)
set(kelvora_compressed)
foreach(name kelvora.6 changelog)
  set(plain ${PROJECT_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${KELVORA_GZIP} -9 -n -k -f ${plain}
                     DEPENDS ${plain}
                     VERBATIM)
  list(APPEND kelvora_compressed ${plain}.gz)
endforeach()
add_custom_target(kelvora_compressed_docs ALL DEPENDS ${kelvora_compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/kelvora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvora)
