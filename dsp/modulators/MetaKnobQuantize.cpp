/*
 * Produces a knob's control value per sample: the knob and its modulation are summed and limited
 * to -1..1, snapped, then glided, so that the snapped steps themselves slide. The result is also
 * stored for the display.
 */
#include "dsp/modulators/MetaKnobQuantize.h"

#include "dsp/modulators/ModulatorTables.h"

#include <algorithm>

void MetaKnobQuantize::bind (const Settings& settingsToRead, const double& knobValue, const double& knobModulation,
                             std::atomic<double>& display) noexcept
{
    settings = settingsToRead;
    value = &knobValue;
    modulation = &knobModulation;
    displayValue = &display;
}

void MetaKnobQuantize::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
}

double MetaKnobQuantize::quantize (double v, double q) noexcept
{
    // The cast truncates towards zero, so this rounds correctly for x from 0 up, as used here.
    const auto roundHalfUp = [] (double x) { return (double) (int) (x + 0.5); };

    if (q >= 24.5)
    {
        // "switch 6" .. "switch 2": N + 1 positions across the knob.
        const auto positions = (double) (5 - ((int) roundHalfUp (q) - 25));
        // With q = 27 there are 3 intervals: v = 0.2 becomes 0.6 * 3 = 1.8, rounds to 2 and
        // returns 1/3.
        return roundHalfUp ((0.5 * v + 0.5) * positions) / positions * 2.0 - 1.0;
    }

    if (q > 0.5)
    {
        // The knob spans 20 octaves of 12 semitones.
        const auto g = (v + 1.0) * 10.0;
        const auto octave = (int) g;
        // The clamp keeps a position just below the next octave, such as 11.9 + 0.5, at 11.
        const auto semitone = (int) std::clamp ((g - octave) * 12.0 + 0.5, 0.0, 11.0);
        return (ScaleTable::snap ((int) roundHalfUp (q), semitone) / 12.0 + octave) / 10.0 - 1.0;
    }

    return v;
}

double MetaKnobQuantize::process()
{
    const auto v = std::clamp (*value + *modulation, -1.0, 1.0);
    const auto a = glideCache.of (valueOf (settings.glide), sampleRate);
    output = (1.0 - a) * output + a * quantize (v, valueOf (settings.quantize));
    displayValue->store (output, std::memory_order_relaxed);
    return output;
}
