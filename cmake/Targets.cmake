# The kinds of target that the folders declare.

# What all of Sondrel's own code is compiled with. Includes are written from the project's root.
add_library(sondrel_settings INTERFACE)
target_include_directories(sondrel_settings INTERFACE "${PROJECT_SOURCE_DIR}")
target_link_libraries(sondrel_settings INTERFACE sondrel_juce nlohmann_json::nlohmann_json)

# A target that exists only to own a precompiled header, which other targets then reuse.
function(sondrel_add_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE sondrel_settings ${ARG_LINK})
    target_compile_options(${name} PRIVATE ${SONDREL_WARNINGS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(SONDREL_PRECOMPILED_HEADERS <juce_audio_processors/juce_audio_processors.h> <nlohmann/json.hpp>
    <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <numbers> <optional>
    <span> <string> <string_view> <vector>)
sondrel_add_precompiled_header(sondrel_pch HEADERS ${SONDREL_PRECOMPILED_HEADERS})

function(sondrel_configure_target name pch)
    target_compile_options(${name} PRIVATE ${SONDREL_WARNINGS})
    target_precompile_headers(${name} REUSE_FROM ${pch})
endfunction()

# sondrel_add_library(name [LINK libraries...] SOURCES files...): one layer, or part of one.
function(sondrel_add_library name)
    cmake_parse_arguments(ARG "" "" "LINK;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE sondrel_settings ${ARG_LINK})
        return()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC sondrel_settings ${ARG_LINK})
    sondrel_configure_target(${name} sondrel_pch)
endfunction()

# sondrel_add_benchmarks(name [LINK libraries...] SOURCES files...): one benchmark program, which
# `make bench` runs with the others in bench/.
add_custom_target(benchmarks)
function(sondrel_add_benchmarks name)
    cmake_parse_arguments(ARG "" "" "LINK;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE sondrel_test_environment benchmark::benchmark_main ${ARG_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench")
    sondrel_configure_target(${name} sondrel_pch)
    add_dependencies(benchmarks ${name})
endfunction()
