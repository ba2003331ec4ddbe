#pragma once

#include "dsp/blocks/DSPCap.h"
#include "dsp/blocks/Tables.h"

#include <vector>

class DelayMemoryPool;

/** The signal and slot values that most algorithms read, in the order in which their owner wires them.
    Cutoff is the normalised frequency 2 f / fs_os (1 is the Nyquist frequency of the rate the filter runs at);
    resonance, A, B and C run from 0 to 1 and D from -1 to 1. */
struct FilterWiring
{
    const double* input = &unwiredInput;
    double* output = nullptr;
    const double* cutoff = &unwiredInput;
    const double* resonance = &unwiredInput;
    const double* a = &unwiredInput;
    const double* b = &unwiredInput;
    const double* c = &unwiredInput;
    const double* d = &unwiredInput;

    /** What an input reads until its owner wires it. */
    static constexpr double unwiredInput = 0.0;
};

/** The base of every filter algorithm that can sit in a filter slot, and of the stages they are built from.

    A filter never owns its input or its parameters: it reads them through pointers that its owner wires in
    after construction. It computes its coefficients once per base-rate sample (`updateCoefficients`) and runs
    once per oversampled sub-sample (`process`), writing its result through its output pointer.

    Sub-filters that are members of a filter register themselves with `addChild` at construction, so that
    `prepare` reaches them.
*/
class FilterBaseClass : public DSPCap
{
public:
    FilterBaseClass();
    ~FilterBaseClass() override = default;

    /** Runs one oversampled sub-sample. The result is written through the filter's output pointer. */
    double process() override = 0;

    /** Clears the recursive state. */
    virtual void reset() = 0;

    /** Called at every block start, so that tempo-locked algorithms can follow the host's transport. */
    virtual void syncToTransport() {}

    /** Called once per base-rate sample, before the sub-samples of that sample are processed. */
    virtual void updateCoefficients() {}

    /** Called last by `prepare`, once the rates below are stored. */
    virtual void sampleRateChanged() {}

    /** Called when the host starts or stops playing (with the new state) and on a reset (with true).
        Delay-based algorithms re-seat their lines in the pool's active half and clear their state when
        `playing` is true, and do nothing when it is false. */
    virtual void clearDelayMemory ([[maybe_unused]] bool playing) {}

    /** Gives a delay-based algorithm the pool that its lines live in. */
    virtual void attachDelayPool ([[maybe_unused]] DelayMemoryPool* pool) {}

    /** Sets the lengths of the delay lines for a rate and factor; `scale` stretches them (1.0 normally). */
    virtual void reserveDelayMemory ([[maybe_unused]] double rate, [[maybe_unused]] int factor,
                                     [[maybe_unused]] double scale)
    {
    }

    /** Seats every delay line again, at its current length, in the pool's active half. */
    virtual void seatDelayLines() {}

    /** Stores the rates, prepares every child with the same arguments in order, then calls
        `sampleRateChanged`. `factor` is the number of sub-samples per base-rate sample. */
    void prepare (double sampleRate, int blockSize, int factor);

    /** Registers a sub-filter that `prepare` visits; children are members of their parent, not owned. */
    void addChild (FilterBaseClass* child);

    double getSampleRate() const noexcept { return sampleRate; }
    double getInverseSampleRate() const noexcept { return inverseSampleRate; }
    int getOversamplingFactor() const noexcept { return oversamplingFactor; }
    double getInverseFactor() const noexcept { return inverseFactor; }
    int getBlockSize() const noexcept { return blockSize; }

    /** Multiplies a frequency in Hz to give it as a fraction of the oversampled Nyquist frequency. */
    double getNormalisingConstant() const noexcept { return normalisingConstant; }

protected:
    /** The pre-warped integrator gain tan (pi / 2 * cutoff) for a normalised cutoff in [-1, 1]. */
    static double prewarp (double cutoff) noexcept { return tanPrewarpTable (cutoff); }

    int blockSize = 128;
    double sampleRate = 44100.0;
    double inverseSampleRate = 1.0 / 44100.0;
    int oversamplingFactor = 1;
    double inverseFactor = 1.0;
    double normalisingConstant = 2.0 / 44100.0;

private:
    std::vector<FilterBaseClass*> children;
};
