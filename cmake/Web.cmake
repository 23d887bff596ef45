# The WebAssembly build (emscripten). Debian's emscripten finds no CMake
# packages of the host system, so the header-only libraries are reached
# through a folder of links to their headers, and GoogleTest is built from
# Debian's sources. Programs run under node: the tests and `gapwing sim`
# read the real file system, the page keeps its files in the browser.

set(GAPWING_DESKTOP OFF CACHE BOOL "" FORCE)
set(GAPWING_BENCH OFF CACHE BOOL "" FORCE)

# Node 20 rejects the thread flag the toolchain passes by default; 3.1.6's
# output tries fetch() for the .wasm file unless it is switched off.
set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)

# The game reports damaged files and bad scenes by exceptions; emscripten
# only catches them when asked to (Debian ships these library variants).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(gapwing_web_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(header_dir glm nlohmann)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: run tools/install-deps.sh")
  endif()
  file(MAKE_DIRECTORY ${gapwing_web_headers})
  file(CREATE_LINK /usr/include/${header_dir} ${gapwing_web_headers}/${header_dir} SYMBOLIC)
endforeach()
file(CREATE_LINK /usr/include/stb ${gapwing_web_headers}/stb SYMBOLIC)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${gapwing_web_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${gapwing_web_headers})

set(gapwing_gtest_source /usr/src/googletest)
if(NOT EXISTS ${gapwing_gtest_source}/CMakeLists.txt)
  message(FATAL_ERROR "${gapwing_gtest_source} is missing: run tools/install-deps.sh")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${gapwing_gtest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Programs that run under node see the machine's files as they are.
set(GAPWING_NODE_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
