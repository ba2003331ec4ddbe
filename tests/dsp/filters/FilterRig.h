#pragma once

#include "dsp/blocks/FilterBaseClass.h"

#include <cmath>
#include <numbers>
#include <vector>

/** One channel of a filter slot in miniature: the values a filter reads, the filter, and the slot's calling
    pattern (coefficients once per base-rate sample, `process` once per sub-sample). */
template <typename Filter>
class FilterRig
{
public:
    explicit FilterRig (double baseRate = 48000.0, int factor = 1) : sampleRate (baseRate), oversampling (factor)
    {
        if constexpr (requires { filter.wiring; })
            filter.wiring = wiring();
        else
            filter.bindInputs (wiring());
        filter.reset();
        filter.prepare (sampleRate, 128, oversampling);
    }

    /** The slot values, as the container delivers them. */
    double in = 0.0, out = 0.0, cutoff = 0.5, resonance = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    Filter filter;

    FilterWiring wiring() { return { &in, &out, &cutoff, &resonance, &a, &b, &c, &d }; }

    double oversampledRate() const { return sampleRate * oversampling; }

    /** The cutoff value of a frequency in Hz. */
    void setCutoffHz (double hz) { cutoff = 2.0 * hz / oversampledRate(); }

    /** Runs one base-rate sample over `inputs` (one value per sub-sample) and returns the last output. */
    template <typename Source>
    void runBaseSample (Source&& source, std::vector<double>* outputs = nullptr)
    {
        filter.updateCoefficients();
        for (int j = 0; j < oversampling; ++j)
        {
            in = source();
            filter.process();
            if (outputs != nullptr)
                outputs->push_back (out);
        }
    }

    /** Runs a sine of `amplitude` at `hz` for `seconds` and returns the oversampled output. */
    std::vector<double> runSine (double hz, double amplitude, double seconds)
    {
        std::vector<double> outputs;
        const auto omega = 2.0 * std::numbers::pi * hz / oversampledRate();
        const auto baseSamples = static_cast<int> (seconds * sampleRate);
        outputs.reserve ((size_t) (baseSamples * oversampling));
        for (int n = 0; n < baseSamples; ++n)
            runBaseSample ([&] { return amplitude * std::sin (omega * static_cast<double> (sinePhase++)); }, &outputs);
        return outputs;
    }

    /** Steady-state gain at `hz` of a quiet sine, in dB: the fundamental of the output after a settling time. */
    double gainDbAt (double hz, double amplitude = 0.01, double settleSeconds = 0.5, double measureSeconds = 0.5)
    {
        runSine (hz, amplitude, settleSeconds);
        const auto start = sinePhase;
        const auto outputs = runSine (hz, amplitude, measureSeconds);
        const auto omega = 2.0 * std::numbers::pi * hz / oversampledRate();
        double re = 0.0, im = 0.0;
        for (size_t i = 0; i < outputs.size(); ++i)
        {
            re += outputs[i] * std::cos (omega * static_cast<double> (start + i));
            im += outputs[i] * std::sin (omega * static_cast<double> (start + i));
        }
        const auto outAmplitude = 2.0 * std::hypot (re, im) / static_cast<double> (outputs.size());
        return 20.0 * std::log10 (outAmplitude / amplitude);
    }

    /** Feeds silence for `seconds` and returns the largest output magnitude. */
    double runSilence (double seconds)
    {
        double peak = 0.0;
        for (int n = 0; n < static_cast<int> (seconds * sampleRate); ++n)
        {
            std::vector<double> outputs;
            runBaseSample ([] { return 0.0; }, &outputs);
            for (auto v : outputs)
                peak = std::max (peak, std::abs (v));
        }
        return peak;
    }

    void restart()
    {
        filter.reset();
        sinePhase = 0;
    }

    double sampleRate;
    int oversampling;
    size_t sinePhase = 0;
};

/** The frequency at which a sine sits at `octaves` from `hz`. */
inline double octavesFrom (double hz, double octaves)
{
    return hz * std::exp2 (octaves);
}
