#pragma once

#include "dsp/blocks/DSPCap.h"
#include "dsp/blocks/Tables.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

#include <array>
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

/** The sub-samples of one base-rate sample for the left (0) and right (1) instance of a pair.

    `in[c][j]` is what instance c reads as its input at sub-sample j, and `out[c][j]` receives what it writes.
    `inputs[c]` and `outputs[c]` are the values the instance is wired to read and write: a pair that runs one
    sub-sample at a time stores each input there and takes each output from there. */
struct PairSubSamples
{
    std::array<double*, 2> inputs {};
    std::array<const double*, 2> outputs {};
    std::array<const double*, 2> in {};
    std::array<double*, 2> out {};
    int count = 0;

    /** Both inputs of sub-sample j, left in the left lane. */
    StereoDouble input (int j) const noexcept { return StereoDouble::of (in[0][j], in[1][j]); }

    /** Writes both outputs of sub-sample j. */
    void write (int j, StereoDouble y) const noexcept
    {
        out[0][j] = y.left();
        out[1][j] = y.right();
    }

    /** Writes `shape (values[j])` as both outputs of every sub-sample j; returns the last, or zeros for none. */
    template <typename Shape>
    StereoDouble writeEach (const StereoDouble* values, Shape&& shape) const noexcept
    {
        auto y = StereoDouble::zero();
        for (int j = 0; j < count; ++j)
        {
            y = shape (values[j]);
            write (j, y);
        }
        return y;
    }
};

/** Runs the sub-samples of a base-rate sample through a pair, as if, at every sub-sample, both inputs were
    stored and the left instance's `process` called and then the right's. */
using PairRunner = void (*) (FilterBaseClass& left, FilterBaseClass& right, const PairSubSamples&);

/** Runs any pair through its virtual `process`. */
void runPairOneByOne (FilterBaseClass& left, FilterBaseClass& right, const PairSubSamples& s) noexcept;

/** Runs a pair whose instances are both exactly `Filter`: through `Filter::processPair (left, right, s)` where the
    class has one (both channels in one pass), else through `Filter::process` called directly, not virtually. */
template <typename Filter>
void runPair (FilterBaseClass& leftBase, FilterBaseClass& rightBase, const PairSubSamples& s) noexcept
{
    auto& left = static_cast<Filter&> (leftBase);
    auto& right = static_cast<Filter&> (rightBase);

    if constexpr (requires { Filter::processPair (left, right, s); })
    {
        Filter::processPair (left, right, s);
    }
    else
    {
        for (int j = 0; j < s.count; ++j)
        {
            *s.inputs[0] = s.in[0][j];
            *s.inputs[1] = s.in[1][j];
            left.Filter::process();
            right.Filter::process();
            s.out[0][j] = *s.outputs[0];
            s.out[1][j] = *s.outputs[1];
        }
    }
}
