#pragma once

#include "core/params/KorParam.h"
#include "core/params/KorParamStereoMod.h"

#include <array>
#include <atomic>
#include <optional>

/** What an amount button and its popup read of the eight modulation slots for one destination. */
struct ModulationSources
{
    static constexpr int numSlots = 8;

    /** Left and right amount of each slot; the mono form holds the slot's one amount in both. A slot
        without an amount (the own slot of a mono destination) holds nulls. */
    std::array<std::array<KorParam*, 2>, numSlots> amounts {};
    /** The stereo mode of each slot's amount; null where the destination has none (pan, the mono form). */
    std::array<KorParamStereoMod*, numSlots> stereoModes {};
    /** Each slot's power switch; unset, every slot counts as powered. */
    std::optional<std::array<KorParam*, numSlots>> power;
    /** Each slot's live modulator output, for the popup's meters; null entries show no meter. */
    std::array<const std::atomic<float>*, numSlots> liveValues {};
    /** The filter's "M/S" switch: while above 0.5 the popup labels the channels "M" and "S". */
    KorParam* midSide = nullptr;

    bool isPowered (int slot) const noexcept
    {
        if (! power.has_value())
            return true;
        const auto* p = (*power)[(size_t) slot];
        return p == nullptr || p->plain() > 0.5;
    }
};

class Params;
enum class Destination;
enum class GlobalDestination;

/** The sources of a filter slot's destination: the amounts and stereo modes of the eight slots, their
    power switches, their live outputs and the filter's "M/S" switch. */
ModulationSources filterModulationSources (Params& params, int filterSlot, Destination destination);
/** The same for the plug-in-wide dry/wet and main-out destinations; no mid/side switch. */
ModulationSources globalModulationSources (Params& params, GlobalDestination destination);
