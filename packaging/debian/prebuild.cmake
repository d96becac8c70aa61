# Runs in CPack's staging folder before the Debian package is made: Debian
# keeps the executables of games in /usr/games, and strips binaries of their
# symbols and of the sections that only name the compiler.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${root}/bin/mazewinder)
  message(FATAL_ERROR "no ${root}/bin/mazewinder to package")
endif()
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/mazewinder ${root}/games/mazewinder)
file(GLOB left ${root}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${root}/bin)
endif()
execute_process(
  COMMAND ${CPACK_STRIP} --strip-unneeded --remove-section=.comment --remove-section=.note
          ${root}/games/mazewinder
  COMMAND_ERROR_IS_FATAL ANY)
