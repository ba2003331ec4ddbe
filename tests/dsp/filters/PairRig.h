#pragma once

#include "core/params/Params.h"
#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayMemoryPool.h"

#include <memory>
#include <vector>

/** Both channels of a filter slot in miniature: a pair of one filter type, built and wired the way the slot's
    factory builds it, with its delay memory, the host's timing and the slot's calling pattern. */
class PairRig
{
public:
    /** What the filters of one channel read. */
    struct Channel
    {
        double in = 0.0, out = 0.0;
        double cutoff = 0.1;         ///< normalised frequency
        double cutoffUnipolar = 0.5; ///< the cutoff control
        double cutoffBipolar = 0.0;  ///< 2 (unipolar - 0.5)
        double resonance = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    };

    PairRig (int type, double sampleRate = 48000.0, int factor = 1);

    /** Sets the cutoff control (0 to 1) of both channels, as the slot maps it with note 76 at 659.26 Hz. */
    void setCutoffControl (double control);

    /** Sets one value of both channels. */
    void setAll (double Channel::*value, double v);

    /** One base-rate sample: coefficients, then the sub-samples (the left channel before the right), each of
        which gets the same input. */
    void runBaseSample (double left, double right);

    /** One base-rate sample whose sub-samples take their inputs, the same on both channels, from `source`. */
    template <typename Source>
    void runOversampled (Source&& source)
    {
        left->updateCoefficients();
        right->updateCoefficients();
        for (int j = 0; j < factor; ++j)
        {
            channels[0].in = channels[1].in = source();
            left->process();
            right->process();
            leftOutputs.push_back (channels[0].out);
            rightOutputs.push_back (channels[1].out);
        }
    }

    /** Empties the loops as a slot reset does. */
    void reset();

    /** Fills both halves of the delay memory with NaN, as memory left by other filters or never written may
        hold anything, and seats the lines afresh in it: a filter that hears a sample it did not write outputs NaN. */
    void poisonDelayMemory();

    /** Tells the delays that the host started playing. */
    void startPlaying();

    std::vector<double> leftOutputs, rightOutputs;
    std::array<Channel, 2> channels;
    EngineTiming timing;
    int factor;
    double sampleRate;

    std::unique_ptr<FilterBaseClass> left, right;

    const DelayMemoryPool& getPool() const noexcept { return pool; }

private:
    void seat();

    DelayMemoryPool pool;
};
