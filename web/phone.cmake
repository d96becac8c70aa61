# The browser build as a phone's application: the web app manifest's icons,
# drawn by the game's own icon at build time, and the service worker stamped
# with the site's version and files once every other file is in place.

# The icon module runs under node (scripts/web-icons.js writes the PNGs).
add_library(mw_icon_picture STATIC ${CMAKE_SOURCE_DIR}/tools/icon/icon_picture.cpp)
target_include_directories(mw_icon_picture PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(mw_icon_picture PUBLIC mw_scene mw_frontend)
add_executable(mazewinder-web-icons ${CMAKE_SOURCE_DIR}/tools/icon/web_icons.cpp)
target_link_libraries(mazewinder-web-icons PRIVATE mw_icon_picture)
target_link_options(mazewinder-web-icons PRIVATE
  -sENVIRONMENT=node
  -sMODULARIZE=1
  -sSINGLE_FILE=1
  -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_mw_icon_rgba"
  "-sEXPORTED_RUNTIME_METHODS=HEAPU8")

set(mw_web_icons
  ${site}/icons/icon-192.png ${site}/icons/icon-512.png
  ${site}/icons/maskable-192.png ${site}/icons/maskable-512.png)
add_custom_command(OUTPUT ${mw_web_icons}
  COMMAND node ${CMAKE_SOURCE_DIR}/scripts/web-icons.js $<TARGET_FILE:mazewinder-web-icons>
    ${site}/icons
  DEPENDS mazewinder-web-icons ${CMAKE_SOURCE_DIR}/scripts/web-icons.js
  COMMENT "Drawing the web app's icons")

# Stamped at every build, after the module, the page's files and the icons:
# the version changes exactly when a file of the site does.
add_custom_target(offline ALL
  COMMAND node ${CMAKE_SOURCE_DIR}/scripts/stamp-offline.js ${CMAKE_CURRENT_SOURCE_DIR}/sw.js
    ${site}
  DEPENDS ${mw_web_icons} ${CMAKE_CURRENT_SOURCE_DIR}/sw.js
  COMMENT "The service worker with the site's version")
add_dependencies(offline site mazewinder)
target_sources(mazewinder PRIVATE ${CMAKE_SOURCE_DIR}/src/app/web/play_state.cpp)
