// A ".scl" tuning file: a scale that loads gives a table of finite, positive ratios around any root note.

#include "core/midi/Microtuning.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::startUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = fuzz::writeScratchFile (data, size, "scl");
    TuningScale scale;
    scale.setDefault();

    if (scale.loadFromFile (file))
    {
        for (const auto root : { 0, 60, 127 })
        {
            scale.buildFrequencyTable (root);
            for (const auto ratio : scale.ratios)
                fuzz::require (std::isfinite (ratio) && ratio > 0.0, "finite, positive ratios");
        }
    }

    return 0;
}
