#pragma once

#include "dsp/blocks/oversampling/StereoDouble.h"

#include <array>

/** One channel of the anti-aliasing cascades, in direct form I, one sub-sample at a time.
    The 2 and 4 times designs share one state of 16 sections, the 8 times design has its own of 10. */
class OversamplingFilter
{
public:
    double process2x (double x) noexcept;
    double process4x (double x) noexcept;
    double process8x (double x) noexcept;

    /** Clears the state of the 2 and 4 times designs. */
    void reset() noexcept;
    /** Clears the state of the 8 times design. */
    void reset8x() noexcept;

private:
    struct SectionState
    {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };

    std::array<SectionState, 16> state;
    std::array<SectionState, 10> state8x;
};

/** A left and a right sample. */
struct StereoSample
{
    double left = 0.0;
    double right = 0.0;
};

/** Both channels of one anti-aliasing cascade of `factor` 2, 4 or 8, run together, section by section over the
    sub-samples of a base-rate sample.

    The transfer function is that of `OversamplingFilter` (the same output to rounding); the state is kept in
    transposed form. A cascade that has been fed silence long enough for its state to die away rests: it then
    costs next to nothing until a non-zero sample arrives. */
template <int factor>
class StereoOversamplingFilter
{
public:
    static_assert (factor == 2 || factor == 4 || factor == 8);

    /** Interpolation: feeds factor * (left, right) and then factor - 1 zeros, and writes the factor outputs of
        each channel to leftOut[0 .. factor) and rightOut[0 .. factor). */
    void upsample (double left, double right, double* leftOut, double* rightOut) noexcept;

    /** Decimation: feeds the factor sub-samples of each channel in order and returns the output produced when
        the first went in; the later ones only advance the cascade. */
    StereoSample downsample (const double* left, const double* right) noexcept;

    /** Runs numSamples sub-samples of each channel through the cascade, in place. */
    void process (double* left, double* right, int numSamples) noexcept;

    void reset() noexcept;

    bool isResting() const noexcept { return resting; }

private:
    static constexpr int numSections = factor == 8 ? 10 : 16;

    template <int count, bool sparseInput>
    void runSections (StereoDouble (&signal)[count]) noexcept;
    void noteSilentInput() noexcept;

    std::array<double, 4 * numSections> state {}; // per section: z1 left, z1 right, z2 left, z2 right
    bool resting = true;
    int silentRuns = 0;
};

/** One channel of the decimation cascade of `StereoOversamplingFilter`, with the same output to the bit as either
    of its channels, for a mono signal (say, a modulation oscillator).

    The cascade is split in halves that share a register: while the first half takes this sample's sub-samples,
    the second half takes the first half's sub-samples of the sample before, kept from the last call. The output
    needs of the second half only its first sub-sample, one addition per section, which is worked out on its own.
    Each section runs every sub-sample exactly as the stereo cascade runs it. */
template <int factor>
class MonoOversamplingDecimator
{
public:
    static_assert (factor == 2 || factor == 4 || factor == 8);

    /** As `StereoOversamplingFilter::downsample` with the same samples on both channels. */
    double downsample (const double* samples) noexcept;

    void reset() noexcept;

    bool isResting() const noexcept { return resting; }

private:
    static constexpr int numSections = factor == 8 ? 10 : 16;
    static constexpr int half = numSections / 2;

    void runHalves (StereoDouble (&signal)[factor], double* z) noexcept;
    void noteSilentInput() noexcept;

    /** Per pair of sections k and k + half: z1 of k, z1 of k + half, z2 of k, z2 of k + half. The first half
        has taken the last sample, the second half the one before. */
    std::array<double, 4 * half> state {};
    std::array<double, factor> pending {}; ///< the first half's output of the last sample
    bool resting = true;
    int silentRuns = 0;
};

/** The three cascades of one path of the voice (say, the input on its way up), of which the oversampling factor
    in use picks one. The others keep their state, as the voice leaves them alone when the factor changes. */
class StereoOversampler
{
public:
    /** As `StereoOversamplingFilter::upsample`; a factor of 1 passes the sample through. */
    void upsample (int factor, double left, double right, double* leftOut, double* rightOut) noexcept;

    /** As `StereoOversamplingFilter::downsample`; a factor of 1 passes the first sub-sample through. */
    StereoSample downsample (int factor, const double* left, const double* right) noexcept;

    /** Clears all three cascades. */
    void reset() noexcept;

    bool isResting (int factor) const noexcept;

private:
    StereoOversamplingFilter<2> twice;
    StereoOversamplingFilter<4> fourTimes;
    StereoOversamplingFilter<8> eightTimes;
};
