# The browser build (emscripten): the same layers as the desktop, over SDL2 and its add-ons built for
# the web by scripts/build-web.sh into PIZZA_WEB_PREFIX. The targets the layers link on the desktop are
# made here from those builds, so no layer's CMakeLists knows which build it is in.

set(PIZZA_WEB_PREFIX "" CACHE PATH "Where scripts/build-web.sh installed SDL2 and its add-ons for the web")
if(NOT PIZZA_WEB_PREFIX OR NOT EXISTS "${PIZZA_WEB_PREFIX}/lib/cmake/SDL2")
    message(FATAL_ERROR "The web build needs PIZZA_WEB_PREFIX, the library folder that "
        "scripts/build-web.sh makes; run that script rather than configuring by hand.")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PIZZA_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${PIZZA_WEB_PREFIX}")
# emscripten's own SDL2 config would fetch SDL from the network at link time.
set(SDL2_DIR "${PIZZA_WEB_PREFIX}/lib/cmake/SDL2")

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)

# The add-ons' static targets expect SDL2 on the include path as <SDL.h>, as the desktop's pkg-config does.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
    SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
target_include_directories(PkgConfig::SDL2 INTERFACE "${PIZZA_WEB_PREFIX}/include/SDL2")

# OpenGL ES 2 is WebGL, which emscripten's own headers and libraries provide.
add_library(PkgConfig::GLES INTERFACE IMPORTED)
# No threads in the browser build (SDL2 is built without them); the platform runs such work at once.
add_library(Threads::Threads INTERFACE IMPORTED)

# nlohmann-json is header only; its headers are copied from the machine's package so that the
# compiler never sees the rest of the machine's /usr/include.
find_path(PIZZA_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT PIZZA_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann-json is missing (scripts/setup.sh installs nlohmann-json3-dev)")
endif()
file(COPY "${PIZZA_JSON_INCLUDE}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/web-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${CMAKE_BINARY_DIR}/web-include")

file(WRITE "${CMAKE_BINARY_DIR}/web-include/coroutine" [=[
#pragma once
// emscripten's C++ library has only the experimental coroutine header; the compiler takes its names.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
]=])
target_compile_options(pizza_options INTERFACE -Wno-deprecated-experimental-coroutine)
# EM_ASM blocks name their arguments $0, $1...
target_compile_options(pizza_options INTERFACE -Wno-dollar-in-identifier-extension)

# Scene files report JSON syntax errors through the parser's exceptions.
target_compile_options(pizza_options INTERFACE -fexceptions)
target_link_options(pizza_options INTERFACE -fexceptions)

# pizza_web_program(TARGET): makes TARGET the page's program: pizza.js and pizza.wasm, its assets packed
# into pizza.data, and the page around them, all in one folder that a static server can serve.
function(pizza_web_program target)
    set(web ${PROJECT_SOURCE_DIR}/src/platform/web)
    set(site ${CMAKE_BINARY_DIR}/site)
    # SDL's audio needs these two helpers from emscripten's library; without -sUSE_SDL nothing pulls
    # them in. A file, because CMake would mangle the "$" on the command line.
    file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
    set_target_properties(${target} PROPERTIES OUTPUT_NAME pizza SUFFIX .js
        RUNTIME_OUTPUT_DIRECTORY ${site})
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=web
        -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
        -sALLOW_MEMORY_GROWTH=1
        -sEXPORTED_RUNTIME_METHODS=[FS]
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
        -lidbfs.js
        --pre-js ${web}/pre.js
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js)
    # The packed assets are rebuilt when any asset changes.
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/index.html ${site}/index.html
        VERBATIM)
endfunction()

# pizza_web_checks(): programs that check the web build's platform pieces in a real browser, served
# beside the game (scripts/test-web.sh opens them).
function(pizza_web_checks)
    set(site ${CMAKE_BINARY_DIR}/site)
    add_executable(platform_check ${PROJECT_SOURCE_DIR}/tests/web/PlatformCheck.cpp)
    target_link_libraries(platform_check PRIVATE platform_net)
    set_target_properties(platform_check PROPERTIES OUTPUT_NAME platform-check SUFFIX .js
        RUNTIME_OUTPUT_DIRECTORY ${site})
    target_link_options(platform_check PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
    add_custom_command(TARGET platform_check POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/tests/web/platform-check.html
            ${site}/platform-check.html
        VERBATIM)
endfunction()
