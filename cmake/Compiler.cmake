# Language level, code generation and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

if(MSVC)
    add_compile_options(/utf-8 /bigobj)
    set(SONDREL_WARNINGS /W4 $<$<BOOL:${SONDREL_WARNINGS_AS_ERRORS}>:/WX>)
else()
    # Programs too, rather than -fPIE, so that they can share a precompiled header with the libraries.
    add_compile_options($<$<NOT:$<PLATFORM_ID:Windows>>:-fPIC>)
    set(SONDREL_WARNINGS -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wsuggest-override
        $<$<BOOL:${SONDREL_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

find_program(SONDREL_CCACHE ccache)
# The compiler cache lives in the work tree unless the environment names another one.
if(DEFINED ENV{CCACHE_DIR})
    set(SONDREL_CCACHE_DIR "$ENV{CCACHE_DIR}" CACHE PATH "Where ccache keeps its objects")
else()
    set(SONDREL_CCACHE_DIR "${PROJECT_SOURCE_DIR}/.cache/ccache" CACHE PATH "Where ccache keeps its objects")
endif()
if(SONDREL_CCACHE AND NOT MSVC)
    set(launcher "${CMAKE_COMMAND}" -E env "CCACHE_DIR=${SONDREL_CCACHE_DIR}" "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 "${SONDREL_CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    add_compile_options("$<$<COMPILE_LANG_AND_ID:CXX,Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(SONDREL_MOLD mold)
if(SONDREL_MOLD AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options(-fuse-ld=mold)
endif()
