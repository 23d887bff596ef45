# The web page: the GL renderer on WebGL2, the web host, and the page's own
# files, into ${CMAKE_BINARY_DIR}/page, which is served as it is.

gapwing_library(gapwing_gl platform/gl)
target_include_directories(gapwing_gl SYSTEM PUBLIC /usr/include/stb)
target_link_libraries(gapwing_gl PUBLIC gapwing_common gapwing_assets)

gapwing_library(gapwing_web platform/web)
target_link_libraries(gapwing_web PUBLIC gapwing_gl gapwing_common)

set(page_dir ${CMAKE_BINARY_DIR}/page)
set(page_sources ${CMAKE_SOURCE_DIR}/src/platform/web/page)
set(host_js ${CMAKE_SOURCE_DIR}/src/platform/web/js/host.pre.js)
set(page_files index.html page.css page.js manifest.webmanifest icon.svg sw.js.in)
# The page's files are copied (and the service worker's version taken) after
# each link: a change to any of them links again.
list(TRANSFORM page_files PREPEND ${page_sources}/ OUTPUT_VARIABLE page_file_paths)

add_executable(gapwing-web ${CMAKE_SOURCE_DIR}/src/app/web/main.cpp)
target_link_libraries(gapwing-web PRIVATE gapwing_web gapwing_game)
set_target_properties(gapwing-web PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${page_dir}
  LINK_DEPENDS "${host_js};${page_file_paths}")
target_link_options(gapwing-web PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS
  --pre-js ${host_js}
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/scenes@/data/scenes"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/templates@/data/templates")

# The PNG app icons, drawn by the asset code and written under node.
add_executable(gapwing_page_icons ${CMAKE_SOURCE_DIR}/tools/page_icons.cpp)
target_link_libraries(gapwing_page_icons PRIVATE gapwing_assets gapwing_common)
target_link_options(gapwing_page_icons PRIVATE ${GAPWING_NODE_LINK_OPTIONS})
set(page_icons ${page_dir}/icon-192.png ${page_dir}/icon-512.png ${page_dir}/icon-maskable-512.png)
add_custom_command(OUTPUT ${page_icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}
  COMMAND node --no-experimental-fetch $<TARGET_FILE:gapwing_page_icons> ${page_dir}
  DEPENDS gapwing_page_icons
  COMMENT "Drawing the page's app icons")
add_custom_target(gapwing_page_icon_files DEPENDS ${page_icons})
add_dependencies(gapwing-web gapwing_page_icon_files)

# The page's files beside the program, and the service worker with a version
# taken from what it keeps, so that a new build replaces the offline copy.
foreach(file IN LISTS page_files)
  if(file STREQUAL "sw.js.in")
    continue()
  endif()
  add_custom_command(TARGET gapwing-web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_sources}/${file} ${page_dir}/${file})
endforeach()
add_custom_command(TARGET gapwing-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page_dir} -DTEMPLATE=${page_sources}/sw.js.in
          -P ${CMAKE_SOURCE_DIR}/cmake/ServiceWorker.cmake)
