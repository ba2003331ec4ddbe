#include "dsp/blocks/oversampling/OversamplingFilter.h"

#include "dsp/blocks/oversampling/OversamplingDesigns.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
template <int factor, typename State>
double runDirectFormOne (double x, State& state) noexcept
{
    using Design = OversamplingDesign<factor>;
    auto signal = x * Design::gain;

    for (std::size_t k = 0; k < Design::sections.size(); ++k)
    {
        const auto& c = Design::sections[k];
        auto& s = state[k];
        const auto y = signal + c.b1 * s.x1 + c.b2 * s.x2 - c.a1 * s.y1 - c.a2 * s.y2;
        s.x2 = s.x1;
        s.x1 = signal;
        s.y2 = s.y1;
        s.y1 = y;
        signal = y;
    }

    return signal;
}

/** Below this, what is left in a silent cascade is far beneath anything audible (about -400 dB). */
constexpr double restingThreshold = 1.0e-20;

/** How many silent base-rate samples pass between two looks at whether a cascade can rest. */
constexpr int silentRunsPerCheck = 16;
} // namespace

double OversamplingFilter::process2x (double x) noexcept
{
    return runDirectFormOne<2> (x, state);
}

double OversamplingFilter::process4x (double x) noexcept
{
    return runDirectFormOne<4> (x, state);
}

double OversamplingFilter::process8x (double x) noexcept
{
    return runDirectFormOne<8> (x, state8x);
}

void OversamplingFilter::reset() noexcept
{
    state.fill ({});
}

void OversamplingFilter::reset8x() noexcept
{
    state8x.fill ({});
}

//==============================================================================
namespace
{
/** Runs one section over `count` sub-samples held in registers, its state kept in transposed form.

    The recursion is grouped as y[j] = (x[j] + b1 x[j-1] + z2) - a1 y[j-1], so that each output waits for one
    multiply and one subtraction after the one before, and consecutive sections overlap in the pipeline.
    In a sparse run (an interpolator's first section) only x[0] is non-zero, and its products with zeros are left out;
    so are the products with a b2 of exactly 1, which many sections have. */
template <int count, bool sparse, bool b2IsOne>
inline void runTransposedSection (double* z, StereoDouble (&signal)[count], StereoDouble b1, StereoDouble b2,
                                  StereoDouble a1, StereoDouble a2) noexcept
{
    const auto timesB2 = [b2] (StereoDouble x)
    {
        if constexpr (b2IsOne)
            return x;
        else
            return b2 * x;
    };
    const auto z1 = StereoDouble::load (z);
    auto z2 = StereoDouble::load (z + 2);

    auto previousX = signal[0];
    auto previousY = previousX + z1;
    signal[0] = previousY;

    for (int j = 1; j < count; ++j)
    {
        const auto x = sparse ? StereoDouble::zero() : signal[j];
        const auto previousXIsZero = sparse && j > 1;
        const auto feedForward = sparse ? (previousXIsZero ? z2 : b1 * previousX + z2) : (x + b1 * previousX) + z2;
        z2 = previousXIsZero ? StereoDouble::zero() - a2 * previousY : timesB2 (previousX) - a2 * previousY;
        const auto y = feedForward - a1 * previousY;
        previousX = x;
        previousY = y;
        signal[j] = y;
    }

    (b1 * previousX - a1 * previousY + z2).store (z);
    (timesB2 (previousX) - a2 * previousY).store (z + 2);
}

/** One section of the design in both lanes. */
template <typename Design, std::size_t section, int count, bool sparse>
inline void runSection (double* z, StereoDouble (&signal)[count]) noexcept
{
    constexpr auto& c = Design::sections[section];
    runTransposedSection<count, sparse, c.b2 == 1.0> (z, signal, StereoDouble::both (c.b1), StereoDouble::both (c.b2),
                                                      StereoDouble::both (c.a1), StereoDouble::both (c.a2));
}
} // namespace

template <int factor>
template <int count, bool sparseInput>
void StereoOversamplingFilter<factor>::runSections (StereoDouble (&signal)[count]) noexcept
{
    using Design = OversamplingDesign<factor>;

    [&]<std::size_t... k> (std::index_sequence<k...>)
    {
        (runSection<Design, k, count, (sparseInput && k == 0)> (state.data() + 4 * k, signal), ...);
    }
    (std::make_index_sequence<numSections>());
}

template <int factor>
void StereoOversamplingFilter<factor>::noteSilentInput() noexcept
{
    if (++silentRuns < silentRunsPerCheck)
        return;

    silentRuns = 0;
    const auto largest =
        *std::max_element (state.begin(), state.end(), [] (double a, double b) { return std::abs (a) < std::abs (b); });
    if (std::abs (largest) < restingThreshold)
    {
        state.fill (0.0);
        resting = true;
    }
}

template <int factor>
void StereoOversamplingFilter<factor>::upsample (double left, double right, double* leftOut, double* rightOut) noexcept
{
    const auto silent = left == 0.0 && right == 0.0;
    if (silent && resting)
    {
        std::fill_n (leftOut, factor, 0.0);
        std::fill_n (rightOut, factor, 0.0);
        return;
    }

    resting = false;
    StereoDouble signal[factor];
    signal[0] = StereoDouble::of (left, right) * StereoDouble::both (factor * OversamplingDesign<factor>::gain);
    for (int j = 1; j < factor; ++j)
        signal[j] = StereoDouble::zero();

    runSections<factor, true> (signal);

    for (int j = 0; j < factor; ++j)
    {
        leftOut[j] = signal[j].left();
        rightOut[j] = signal[j].right();
    }

    if (silent)
        noteSilentInput();
    else
        silentRuns = 0;
}

template <int factor>
StereoSample StereoOversamplingFilter<factor>::downsample (const double* left, const double* right) noexcept
{
    auto silent = true;
    for (int j = 0; j < factor; ++j)
        silent = silent && left[j] == 0.0 && right[j] == 0.0;

    if (silent && resting)
        return {};

    resting = false;
    StereoDouble signal[factor];
    const auto gain = StereoDouble::both (OversamplingDesign<factor>::gain);
    for (int j = 0; j < factor; ++j)
        signal[j] = StereoDouble::of (left[j], right[j]) * gain;

    runSections<factor, false> (signal);

    if (silent)
        noteSilentInput();
    else
        silentRuns = 0;

    return { signal[0].left(), signal[0].right() };
}

template <int factor>
void StereoOversamplingFilter<factor>::process (double* left, double* right, int numSamples) noexcept
{
    resting = false;
    silentRuns = 0;

    const auto gain = StereoDouble::both (OversamplingDesign<factor>::gain);
    for (int n = 0; n < numSamples; ++n)
    {
        StereoDouble signal[1] = { StereoDouble::of (left[n], right[n]) * gain };
        runSections<1, false> (signal);
        left[n] = signal[0].left();
        right[n] = signal[0].right();
    }
}

template <int factor>
void StereoOversamplingFilter<factor>::reset() noexcept
{
    state.fill (0.0);
    resting = true;
    silentRuns = 0;
}

template class StereoOversamplingFilter<2>;
template class StereoOversamplingFilter<4>;
template class StereoOversamplingFilter<8>;

//==============================================================================
namespace
{
/** As `runSection` (not sparse), with section k of the design in the left lane and section k + half in the right. */
template <typename Design, std::size_t k, std::size_t half, int count>
inline void runSectionPair (double* z, StereoDouble (&signal)[count]) noexcept
{
    constexpr auto& c = Design::sections[k];
    constexpr auto& d = Design::sections[k + half];
    // A lane's b2 of 1 gives x to the bit, so only two b2 of 1 leave the product out.
    runTransposedSection<count, false, c.b2 == 1.0 && d.b2 == 1.0> (
        z, signal, StereoDouble::of (c.b1, d.b1), StereoDouble::of (c.b2, d.b2), StereoDouble::of (c.a1, d.a1),
        StereoDouble::of (c.a2, d.a2));
}
} // namespace

template <int factor>
void MonoOversamplingDecimator<factor>::runHalves (StereoDouble (&signal)[factor], double* z) noexcept
{
    [&]<std::size_t... k> (std::index_sequence<k...>)
    {
        (runSectionPair<OversamplingDesign<factor>, k, half, factor> (z + 4 * k, signal), ...);
    }
    (std::make_index_sequence<half>());
}

template <int factor>
void MonoOversamplingDecimator<factor>::noteSilentInput() noexcept
{
    if (++silentRuns < silentRunsPerCheck)
        return;

    // The stereo cascade would look at the second half's state after this sample: run the kept sub-samples
    // through a copy of it.
    silentRuns = 0;
    auto second = state;
    StereoDouble signal[factor];
    for (int j = 0; j < factor; ++j)
        signal[j] = StereoDouble::of (0.0, pending[(size_t) j]);
    runHalves (signal, second.data());

    auto largest = 0.0;
    for (int k = 0; k < half; ++k)
        for (const auto value : { state[(size_t) (4 * k)], second[(size_t) (4 * k + 1)], state[(size_t) (4 * k + 2)],
                                  second[(size_t) (4 * k + 3)] })
            largest = std::max (largest, std::abs (value));
    if (largest < restingThreshold)
    {
        state.fill (0.0);
        pending.fill (0.0);
        resting = true;
    }
}

template <int factor>
double MonoOversamplingDecimator<factor>::downsample (const double* samples) noexcept
{
    auto silent = true;
    for (int j = 0; j < factor; ++j)
        silent = silent && samples[j] == 0.0;

    if (silent && resting)
        return 0.0;

    resting = false;
    StereoDouble signal[factor];
    const auto gain = StereoDouble::of (OversamplingDesign<factor>::gain, 1.0); // the kept samples have it
    for (int j = 0; j < factor; ++j)
        signal[j] = StereoDouble::of (samples[j], pending[(size_t) j]) * gain;

    runHalves (signal, state.data());

    // The second half, now at the sample before, takes this sample's first sub-sample: y = x + z1 per section.
    auto y = signal[0].left();
    for (int k = 0; k < half; ++k)
        y = y + state[(size_t) (4 * k + 1)];
    for (int j = 0; j < factor; ++j)
        pending[(size_t) j] = signal[j].left();

    if (silent)
        noteSilentInput();
    else
        silentRuns = 0;

    return y;
}

template <int factor>
void MonoOversamplingDecimator<factor>::reset() noexcept
{
    state.fill (0.0);
    pending.fill (0.0);
    resting = true;
    silentRuns = 0;
}

template class MonoOversamplingDecimator<2>;
template class MonoOversamplingDecimator<4>;
template class MonoOversamplingDecimator<8>;

//==============================================================================
void StereoOversampler::upsample (int factor, double left, double right, double* leftOut, double* rightOut) noexcept
{
    switch (factor)
    {
        case 2: twice.upsample (left, right, leftOut, rightOut); break;
        case 4: fourTimes.upsample (left, right, leftOut, rightOut); break;
        case 8: eightTimes.upsample (left, right, leftOut, rightOut); break;
        default:
            leftOut[0] = left;
            rightOut[0] = right;
            break;
    }
}

StereoSample StereoOversampler::downsample (int factor, const double* left, const double* right) noexcept
{
    switch (factor)
    {
        case 2: return twice.downsample (left, right);
        case 4: return fourTimes.downsample (left, right);
        case 8: return eightTimes.downsample (left, right);
        default: return { left[0], right[0] };
    }
}

void StereoOversampler::reset() noexcept
{
    twice.reset();
    fourTimes.reset();
    eightTimes.reset();
}

bool StereoOversampler::isResting (int factor) const noexcept
{
    switch (factor)
    {
        case 2: return twice.isResting();
        case 4: return fourTimes.isResting();
        case 8: return eightTimes.isResting();
        default: return true;
    }
}
