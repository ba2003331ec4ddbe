#include "core/processor/ModulationLink.h"

// Until the modulation engine is part of the build, every slot stays off and outputs 0.
struct ModulationLink::Engine
{
};

ModulationLink::ModulationLink (Params& p, ModulationSignals& s) : params (p), signals (s)
{
    signals.flags.fill (-1);
    signals.outputs.fill (0.0);
}

ModulationLink::~ModulationLink() = default;

void ModulationLink::prepare (double) {}
void ModulationLink::beginBlock() {}
void ModulationLink::process() {}
void ModulationLink::publishDisplayValues() {}
void ModulationLink::requestPitchDetectorRange (int) {}
