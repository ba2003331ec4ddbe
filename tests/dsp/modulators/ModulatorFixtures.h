#pragma once

#include "core/params/KorParam.h"
#include "dsp/modulators/ModulatorInputs.h"

#include <cmath>
#include <deque>
#include <numbers>

/** Parameters for one modulator, each set to a plain value the way the host sets it. */
class Settings
{
public:
    /** A setting with the range `low` to `high`, at `value`. */
    KorParam* make (double low, double high, double value)
    {
        auto* parameter = &parameters.emplace_back ("setting", "", KorParamRange (low, high), value);
        set (parameter, value);
        return parameter;
    }

    KorParam* make (double value) { return make (0.0, 1.0, value); }

    static void set (KorParam* parameter, double plainValue)
    {
        parameter->setValue (parameter->normalise (plainValue));
    }

private:
    std::deque<KorParam> parameters;
};

/** The audio inputs that followers, MIDI/CV and the pitch detector read. */
struct AudioInputs
{
    double inputLeft = 0.0, inputRight = 0.0, sideChainLeft = 0.0, sideChainRight = 0.0;
    double outputLeft = 0.0, outputRight = 0.0;

    ModulatorAudioInputs pointers() const
    {
        return { &inputLeft, &inputRight, &sideChainLeft, &sideChainRight, &outputLeft, &outputRight };
    }

    void setAll (double x) { inputLeft = inputRight = sideChainLeft = sideChainRight = outputLeft = outputRight = x; }
};

inline double sineAt (double hz, int sample, double sampleRate)
{
    return std::sin (2.0 * std::numbers::pi * hz * sample / sampleRate);
}

/** Counts upward zero crossings of a signal to measure its frequency. */
class FrequencyCounter
{
public:
    void add (double x, int sample)
    {
        if (started && previous <= 0.0 && x > 0.0)
        {
            // The crossing between the two samples, by linear interpolation.
            const auto at = sample - 1 + previous / (previous - x);
            if (crossings++ == 0)
                first = at;
            last = at;
        }
        previous = x;
        started = true;
        peak = std::max (peak, std::abs (x));
    }

    double hz (double sampleRate) const { return crossings > 1 ? (crossings - 1) * sampleRate / (last - first) : 0.0; }
    double peakLevel() const { return peak; }

private:
    double previous = 0.0, first = 0.0, last = 0.0, peak = 0.0;
    int crossings = 0;
    bool started = false;
};
