# Run by cpack on each package it has made (CPACK_POST_BUILD_SCRIPTS,
# Package.cmake). CPack gives the three members of a .deb (debian-binary,
# control.tar.gz, data.tar.gz) the modes of the files it wrote them from,
# 0666 less the builder's umask, and has no setting for them. Each member's
# header gets 100644 instead, as dpkg-deb writes it.
#
# An ar archive: "!<arch>\n", then per member a 60-byte header of text fields
# (name 16, time 12, owner 6, group 6, mode 8 at offset 40, size 10 at offset
# 48, "`\n") and its data, padded to an even length.
set(kelvora_member_mode "100644  ")
set(kelvora_mode_file "${CPACK_TOPLEVEL_DIRECTORY}/member-mode")
file(WRITE "${kelvora_mode_file}" "${kelvora_member_mode}")
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is not an ar archive")
  endif()
  file(SIZE "${deb}" deb_size)
  set(at 8)
  while(at LESS deb_size)
    file(READ "${deb}" header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 58 2 header_end)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT header_end STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no member header at byte ${at}")
    endif()
    string(SUBSTRING "${header}" 40 8 mode)
    if(NOT mode STREQUAL kelvora_member_mode)
      math(EXPR mode_at "${at} + 40")
      execute_process(COMMAND dd "of=${deb}" bs=1 seek=${mode_at} count=8 conv=notrunc status=none
                      INPUT_FILE "${kelvora_mode_file}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR at "${at} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
file(REMOVE "${kelvora_mode_file}")
