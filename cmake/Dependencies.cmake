# Finds the libraries, and compiles JUCE once for the plug-in formats, the tools and the tests.

option(SONDREL_JUCE_SPLASH_SCREEN "Show JUCE's splash screen, as its personal licence demands" OFF)

find_package(JUCE 7.0.5 CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(simdjson CONFIG REQUIRED)

# JUCE's module targets hand their sources to every target that links them. This moves the sources
# into `out` instead, so that linking a module brings only its headers, definitions and libraries.
function(sondrel_take_module_sources out)
    set(taken)
    foreach(module IN LISTS ARGN)
        get_target_property(sources ${module} INTERFACE_SOURCES)
        set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
        list(APPEND taken ${sources})
    endforeach()
    list(FILTER taken EXCLUDE REGEX "_(ara|lv2_libs)\\.cpp$")
    set(${out} ${taken} PARENT_SCOPE)
endfunction()

foreach(module IN ITEMS core events data_structures graphics gui_basics gui_extra audio_basics
        audio_processors audio_devices audio_formats audio_plugin_client dsp)
    get_target_property(includes juce_${module} INTERFACE_INCLUDE_DIRECTORIES)
    set_target_properties(juce_${module} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
endforeach()

set(base_modules juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics)
sondrel_take_module_sources(base_sources ${base_modules})
sondrel_take_module_sources(SONDREL_JUCE_PROCESSOR_SOURCES juce_audio_processors)

add_library(sondrel_juce_base STATIC ${base_sources})
target_link_libraries(sondrel_juce_base PUBLIC ${base_modules})
target_compile_definitions(sondrel_juce_base
    PUBLIC
        JUCE_DISPLAY_SPLASH_SCREEN=$<BOOL:${SONDREL_JUCE_SPLASH_SCREEN}>
        JUCE_DISABLE_JUCE_VERSION_PRINTING=1 # A debug build would print it in every program and plug-in.
        JUCE_MODAL_LOOPS_PERMITTED=1 # The tests and the host run the message loop in slices.
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0
    PRIVATE
        JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
        JUCE_STANDALONE_APPLICATION=0)

# Apart from the rest, because the development host compiles this module with hosting switched on.
# JUCE's own undefined behaviour (its GIF decoder, reading the built-in dragging cursor) is reported and passed
# over, so that cmake/sanitizers/ubsan.supp can name it; our own code still stops at its first report.
if("undefined" IN_LIST SONDREL_SANITIZE)
    target_compile_options(sondrel_juce_base PRIVATE -fsanitize-recover=undefined)
endif()

add_library(sondrel_juce STATIC ${SONDREL_JUCE_PROCESSOR_SOURCES})
target_link_libraries(sondrel_juce PUBLIC sondrel_juce_base juce_audio_processors)
target_compile_definitions(sondrel_juce PRIVATE JUCE_STANDALONE_APPLICATION=0)

# File formats and signal processing, for the host and the benchmarks only.
sondrel_take_module_sources(extra_sources juce_audio_formats juce_dsp)
add_library(sondrel_juce_extras STATIC EXCLUDE_FROM_ALL ${extra_sources})
target_link_libraries(sondrel_juce_extras PUBLIC sondrel_juce_base juce_audio_formats juce_dsp)

# The audio devices, for the development host, which compiles them itself.
sondrel_take_module_sources(SONDREL_JUCE_DEVICE_SOURCES juce_audio_devices)

# Debian's JUCE leaves out the picture libraries that JUCE otherwise bundles.
if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib/png.c")
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(sondrel_juce_base PRIVATE PNG::PNG JPEG::JPEG)

    if(MINGW)
        # libjpeg's own headers leave `boolean` to windows.h, which JUCE includes after them.
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/jpeg-wrapper/jpeglib.h" CONTENT [[
#pragma once
#ifndef HAVE_BOOLEAN
typedef unsigned char boolean;
    #define HAVE_BOOLEAN
#endif
#include_next <jpeglib.h>
]])
        target_include_directories(sondrel_juce_base BEFORE PRIVATE "${PROJECT_BINARY_DIR}/jpeg-wrapper")
    endif()
endif()
