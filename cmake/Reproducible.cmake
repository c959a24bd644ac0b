# The same package, to the byte, from the same commit, whatever the build
# folder is called, as Debian's reproducible builds expect (README, Installing):
# no folder's path in the program (its build ID hashes the debug information),
# and one time for every stamp, SOURCE_DATE_EPOCH's, or the last commit's when
# it is not set: Qt's resource compiler stamps the pictures with it, CPack the
# files and members of the archive.
option(KELVORA_REPRODUCIBLE "Build the same package from the same commit in any build folder" OFF)
if(NOT KELVORA_REPRODUCIBLE)
  return()
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KELVORA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git REQUIRED)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE KELVORA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # A new commit is a new time: configure again then.
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE kelvora_head_log
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(EXISTS "${kelvora_head_log}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${kelvora_head_log}")
  endif()
endif()
if(NOT KELVORA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: '${KELVORA_SOURCE_DATE_EPOCH}'")
endif()

# Sources as Debian's own flags name them (dpkg-buildflags: fixfilepath), the
# build folder, which lies inside the sources, by one name whatever it is
# called; GCC takes the last map that fits.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
# The tools that make files at build time (Qt's resource compiler) take the time.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KELVORA_SOURCE_DATE_EPOCH}")
# cpack reads it from its environment; a builder's own value comes first.
set(kelvora_cpack_times ${PROJECT_BINARY_DIR}/CPackSourceDateEpoch.cmake)
file(CONFIGURE OUTPUT ${kelvora_cpack_times} CONTENT [=[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @KELVORA_SOURCE_DATE_EPOCH@)
endif()
]=] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${kelvora_cpack_times})
