# The plug-in format SDKs beyond the VST3 SDK that comes with JUCE.

# VST2: by default, a folder whose pluginterfaces/vst2.x headers forward to fst's header (fst-dev).
set(SONDREL_VST2_SDK "" CACHE PATH "A VST2 SDK to use instead of fst (a folder holding pluginterfaces/vst2.x)")
# AAX: the Sondrel.aaxplugin target exists only when this points at Avid's AAX SDK.
set(SONDREL_AAX_SDK "" CACHE PATH "Avid's AAX SDK, for the AAX plug-in (not tried)")

if(SONDREL_VST2_SDK)
    set(SONDREL_VST2_SDK_FOLDER "${SONDREL_VST2_SDK}")
else()
    find_path(SONDREL_FST_INCLUDE_DIR fst/fst.h PATH_SUFFIXES pluginterfaces NO_CMAKE_FIND_ROOT_PATH
        DOC "The folder that holds fst/fst.h")
    if(NOT SONDREL_FST_INCLUDE_DIR)
        message(FATAL_ERROR "fst's header fst/fst.h was not found: install fst-dev, set SONDREL_FST_INCLUDE_DIR, "
            "or set SONDREL_VST2_SDK")
    endif()

    # fst leaves the constants it is unsure of at placeholder values (100000 and up, or 0 for flags), which
    # JUCE's plug-in and host would send and compare. Each is renamed round the include and declared again
    # with the value that the VST 2.4 interface publishes, as "name type value". Its speaker arrangement and
    # pin properties are shorter than the ones JUCE allocates and fills, so they are declared again too.
    set(host t_fstHostOpcode)
    set(speaker t_fstSpeakerArrangementType)
    set(smpte t_fstSmpteFrameRates)
    set(vst2_constants
        "audioMasterIdle ${host} 3" "audioMasterPinConnected ${host} 4" "audioMasterSetTime ${host} 9"
        "audioMasterGetNumAutomatableParameters ${host} 11" "audioMasterGetParameterQuantization ${host} 12"
        "audioMasterIOChanged ${host} 13" "audioMasterNeedIdle ${host} 14" "audioMasterGetInputLatency ${host} 18"
        "audioMasterGetOutputLatency ${host} 19" "audioMasterGetPreviousPlug ${host} 20"
        "audioMasterGetNextPlug ${host} 21" "audioMasterWillReplaceOrAccumulate ${host} 22"
        "audioMasterGetAutomationState ${host} 24" "audioMasterOfflineStart ${host} 25"
        "audioMasterOfflineRead ${host} 26" "audioMasterOfflineWrite ${host} 27"
        "audioMasterOfflineGetCurrentPass ${host} 28" "audioMasterOfflineGetCurrentMetaPass ${host} 29"
        "audioMasterSetOutputSampleRate ${host} 30" "audioMasterGetOutputSpeakerArrangement ${host} 31"
        "audioMasterVendorSpecific ${host} 35" "audioMasterSetIcon ${host} 36" "audioMasterGetLanguage ${host} 38"
        "audioMasterOpenWindow ${host} 39" "audioMasterCloseWindow ${host} 40" "audioMasterGetDirectory ${host} 41"
        "audioMasterUpdateDisplay ${host} 42" "audioMasterOpenFileSelector ${host} 45"
        "audioMasterCloseFileSelector ${host} 46" "audioMasterEditFile ${host} 47"
        "audioMasterGetChunkFile ${host} 48" "audioMasterGetInputSpeakerArrangement ${host} 49"
        "effEditDraw int 16" "effEditMouse int 17" "effEditTop int 20" "effEditSleep int 21"
        "effConnectInput int 31" "effConnectOutput int 32" "effSetBypass int 44" "effGetTailSize int 52"
        "effIdle int 53" "effKeysRequired int 57" "effBeginSetProgram int 67" "effEndSetProgram int 68"
        "effGetNumMidiInputChannels int 78" "effGetNumMidiOutputChannels int 79"
        "kSpeakerArrStereoSurround ${speaker} 2" "kSpeakerArrStereoCenter ${speaker} 3"
        "kSpeakerArrStereoSide ${speaker} 4" "kSpeakerArrStereoCLfe ${speaker} 5" "kSpeakerArr30Cine ${speaker} 6"
        "kSpeakerArr30Music ${speaker} 7" "kSpeakerArr31Cine ${speaker} 8" "kSpeakerArr31Music ${speaker} 9"
        "kSpeakerArr40Cine ${speaker} 10" "kSpeakerArr40Music ${speaker} 11" "kSpeakerArr41Cine ${speaker} 12"
        "kSpeakerArr41Music ${speaker} 13" "kSpeakerArr50 ${speaker} 14" "kSpeakerArr51 ${speaker} 15"
        "kSpeakerArr60Cine ${speaker} 16" "kSpeakerArr60Music ${speaker} 17" "kSpeakerArr61Cine ${speaker} 18"
        "kSpeakerArr61Music ${speaker} 19" "kSpeakerArr70Cine ${speaker} 20" "kSpeakerArr70Music ${speaker} 21"
        "kSpeakerArr71Cine ${speaker} 22" "kSpeakerArr71Music ${speaker} 23" "kSpeakerArr80Cine ${speaker} 24"
        "kSpeakerArr80Music ${speaker} 25" "kSpeakerArr81Cine ${speaker} 26" "kSpeakerArr81Music ${speaker} 27"
        "kSpeakerC ${speaker} 3" "kSpeakerLfe ${speaker} 4" "kSpeakerLs ${speaker} 5" "kSpeakerRs ${speaker} 6"
        "kSpeakerLc ${speaker} 7" "kSpeakerRc ${speaker} 8" "kSpeakerS ${speaker} 9" "kSpeakerSl ${speaker} 10"
        "kSpeakerSr ${speaker} 11" "kSpeakerTm ${speaker} 12" "kSpeakerTfl ${speaker} 13"
        "kSpeakerTfc ${speaker} 14" "kSpeakerTfr ${speaker} 15" "kSpeakerTrl ${speaker} 16"
        "kSpeakerTrc ${speaker} 17" "kSpeakerTrr ${speaker} 18" "kSpeakerLfe2 ${speaker} 19"
        "kSpeakerUndefined int 0x7fffffff"
        "kVstAutomationWriting int 64" "kVstAutomationReading int 128" "kVstAutomationUnsupported int 0"
        "kVstPinIsActive int 1" "kVstPinIsStereo int 2" "kVstPinUseSpeaker int 4"
        "kVstSmpte24fps ${smpte} 0" "kVstSmpte25fps ${smpte} 1" "kVstSmpte2997fps ${smpte} 2"
        "kVstSmpte30fps ${smpte} 3" "kVstSmpte2997dfps ${smpte} 4" "kVstSmpte30dfps ${smpte} 5"
        "kVstSmpteFilm16mm ${smpte} 6" "kVstSmpteFilm35mm ${smpte} 7" "kVstSmpte239fps ${smpte} 10"
        "kVstSmpte249fps ${smpte} 11" "kVstSmpte599fps ${smpte} 12" "kVstSmpte60fps ${smpte} 13"
        "kVstProcessLevelUser int 1" "kVstLangEnglish int 1")
    set(renamed "")
    set(restored "")
    set(declared "")
    foreach(entry IN LISTS vst2_constants)
        string(REPLACE " " ";" fields "${entry}")
        list(GET fields 0 name)
        list(GET fields 1 type)
        list(GET fields 2 value)
        string(APPEND renamed "#define ${name} fstPlaceholder_${name}\n")
        string(APPEND restored "#undef ${name}\n")
        string(APPEND declared "constexpr ${type} ${name} = static_cast<${type}> (${value});\n")
    endforeach()

    set(SONDREL_VST2_SDK_FOLDER "${PROJECT_BINARY_DIR}/vst2-sdk")
    file(CONFIGURE OUTPUT "${SONDREL_VST2_SDK_FOLDER}/pluginterfaces/vst2.x/aeffect.h" @ONLY CONTENT [[
// Generated by cmake/PluginFormats.cmake: the VST2 interface from fst, with its placeholder constants given
// their published values.
#pragma once
#define FST_DONT_DEPRECATE_UNKNOWN 1
@renamed@#define VstSpeakerArrangement fstFlexible_VstSpeakerArrangement
#define VstPinProperties fstShort_VstPinProperties
#include "@SONDREL_FST_INCLUDE_DIR@/fst/aeffect.h"
@restored@#undef VstSpeakerArrangement
#undef VstPinProperties
@declared@// fst ends the arrangement in a flexible array; JUCE, like the original interface, allocates room
// for eight speakers inside the structure and more after it.
struct VstSpeakerArrangement
{
    int type;
    int numChannels;
    t_fstSpeakerProperties speakers[8];
};
// fst leaves out the reserved bytes at the end of a pin's properties. JUCE's plug-in writes a short label of
// up to nine bytes, one into that reserve, and JUCE's host allocates the structure on its stack.
struct VstPinProperties
{
    char label[64];
    int flags;
    int arrangementType;
    char shortLabel[8];
    char future[48];
};
]])
    file(CONFIGURE OUTPUT "${SONDREL_VST2_SDK_FOLDER}/pluginterfaces/vst2.x/aeffectx.h" CONTENT [[
// Generated by cmake/PluginFormats.cmake.
#pragma once
#include "aeffect.h"
]])
endif()

juce_set_vst2_sdk_path("${SONDREL_VST2_SDK_FOLDER}")

# fst's header marks its open questions with #warning; that is noise in every file that includes it.
add_library(sondrel_vst2_headers INTERFACE)
target_include_directories(sondrel_vst2_headers SYSTEM INTERFACE "${SONDREL_VST2_SDK_FOLDER}")
if(NOT SONDREL_VST2_SDK)
    set(quiet $<$<CXX_COMPILER_ID:GNU>:-Wno-cpp> $<$<CXX_COMPILER_ID:Clang>:-Wno-\#warnings>)
    set_property(TARGET juce_vst2_sdk APPEND PROPERTY INTERFACE_COMPILE_OPTIONS ${quiet})
    target_compile_options(sondrel_vst2_headers INTERFACE ${quiet})
endif()

if(SONDREL_AAX_SDK)
    juce_set_aax_sdk_path("${SONDREL_AAX_SDK}")
endif()
