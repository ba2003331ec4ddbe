/*
 * Collects pointers to the parameters and live outputs that belong to one destination. The two
 * public functions fill in the amounts and stereo modes themselves and share one helper for what
 * does not depend on the destination. Only pointers are copied, so params must outlive the result.
 */
#include "ui/modulation/amount/ModulationSources.h"

#include "core/params/Params.h"

namespace
{
void addSlotSwitchesAndOutputs (ModulationSources& sources, Params& params)
{
    // The optional is still unset here, so the array is filled first and assigned whole; from then
    // on isPowered consults the switches.
    std::array<KorParam*, ModulationSources::numSlots> power {};
    for (size_t s = 0; s < power.size(); ++s)
    {
        power[s] = params.modSlot[s].power;
        sources.liveValues[s] = &params.modulationLive[s].output;
    }
    sources.power = power;
}
} // namespace

ModulationSources filterModulationSources (Params& params, int filterSlot, Destination destination)
{
    ModulationSources sources;
    const auto& filter = params.filter[(size_t) filterSlot];
    for (int s = 0; s < ModulationSources::numSlots; ++s)
    {
        sources.amounts[(size_t) s] = { filter.amount (destination, s, Side::left),
                                        filter.amount (destination, s, Side::right) };
        sources.stereoModes[(size_t) s] = filter.stereoMode (destination, s);
    }
    addSlotSwitchesAndOutputs (sources, params);
    sources.midSide = filter.midSide;
    return sources;
}

ModulationSources globalModulationSources (Params& params, GlobalDestination destination)
{
    ModulationSources sources;
    for (int s = 0; s < ModulationSources::numSlots; ++s)
    {
        sources.amounts[(size_t) s] = { params.global.amount (destination, s, Side::left),
                                        params.global.amount (destination, s, Side::right) };
        sources.stereoModes[(size_t) s] = params.global.stereoMode (destination, s);
    }
    addSlotSwitchesAndOutputs (sources, params);
    // midSide keeps its null default.
    return sources;
}
