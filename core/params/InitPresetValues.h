#pragma once

#include <array>

/** The parameter values of the compiled-in Init preset: every parameter's normalised initial value (not its
    default: the wet controls start at 100 %), keyed by parameter ID in byte order as a preset file holds
    them. Two keys differ from the parameter set: the locked power and panic controls appear under their
    names " Power" and " Panic", which match no ID, so that loading Init leaves both alone; and
    "F1  Cutoff" is 1.0, so that Init opens the first filter. */
struct InitPresetValue
{
    const char* id;
    float value;
};

extern const std::array<InitPresetValue, 1931> initPresetValues;
