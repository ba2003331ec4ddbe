/*
 * Reduces the sample rate and the resolution of a signal. updateCoefficients decodes the controls
 * into switches, gains and a pair of neighbouring shapes. For each sample, process then crushes
 * and filters the input, adds the feedback, stores a value when the clock wraps, and reads the
 * held values through both shapes. The output returns inverted as feedback one sample later.
 */
#include "dsp/filters/nonfilters/ResonantDecimator.h"

#include "dsp/blocks/Shapers.h"

namespace
{
/** How far the averaging modes may feed back, per interpolator (and a repeat of the last). */
constexpr std::array averagingFeedbackGains { 1.99, 1.99, 1.0, 1.99, 1.99, 1.1, 1.99, 1.8, 1.7, 1.7, 1.7 };

enum class CrushPlace
{
    before,
    after,
    both
};

CrushPlace placeOf (int position) noexcept
{
    // Positions 0 and 1 crush before, 2 and 3 after, 4 and 5 on both sides; within each pair the
    // odd one is companded.
    return position < 2 ? CrushPlace::before : (position < 4 ? CrushPlace::after : CrushPlace::both);
}
} // namespace

void ResonantDecimator::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    interpolation = wiring.a;
    sampling = wiring.b;
    crushAmount = wiring.c;
    crushPosition = wiring.d;
}

void ResonantDecimator::updateCoefficients()
{
    const auto c = *crushAmount;
    crushing = c > 0.0;
    // The count runs from nearly e^16 for the slightest crush down to e, about 2.7 steps per unit,
    // at full crush. At 0 it keeps its old value, which process then does not use.
    if (crushing)
        levels = std::exp ((1.0 - c) * 15.0 + 1.0);

    // POS -1 gives 0.5 and so 0, POS 0 gives 3, and POS 1 gives 5.5 and so 5.
    position = static_cast<int> (2.5 * *crushPosition + 3.0);
    companding = position % 2 == 1;

    const auto mode = static_cast<int> (3.0 * *sampling + 0.5);
    filterOn = mode % 2 == 1;
    averaging = mode >= 2;

    const auto fc = *cutoff;
    g = prewarp (fc);
    G = 1.0 / (1.0 + g);
    const auto r = *resonance;
    // Rises quickly at first: resonance 0.5 already gives 0.8, and 1 gives 1.
    feedbackAmount = 4.0 * r / (3.0 * r + 1.0);

    const auto v = 9.0 * *interpolation;
    interpolatorIndex = static_cast<int> (v);
    // At INTRPL 1 the index is 9 with fraction 0, yet index + 1 is still read, hence the eleventh
    // table entry and the default case in shape.
    fraction = v - interpolatorIndex;

    feedbackGain = 1.0;
    if (averaging)
    {
        const auto l = (1.0 - fraction) * averagingFeedbackGains[(size_t) interpolatorIndex]
                       + fraction * averagingFeedbackGains[(size_t) interpolatorIndex + 1];
        const auto q = std::max (v - 7.0, 0.0) * 5.0 + 2.5;
        const auto t = std::max (fc - 0.2, 0.0);
        // Fades the table's gain towards 1 as the cutoff rises above 0.2. Up to v = 7 it arrives
        // at a cutoff of 0.6, at v = 9 already at 0.28.
        const auto w = q * t > 1.0 ? 1.0 : q * t;
        feedbackGain = (1.0 - w) * l + w;
    }
}

void ResonantDecimator::seatDelayLines()
{
    // The hold clock's phase runs on.
    feedback = 0.0;
    filterStates = {};
    sum = count = 0.0;
    h0 = h1 = h2 = h3 = 0.0;
}

void ResonantDecimator::reset()
{
    seatDelayLines();
}

void ResonantDecimator::clearDelayMemory (bool playing)
{
    // Playback start empties the hold and the loop like a delay line's memory.
    if (playing)
        seatDelayLines();
}

double ResonantDecimator::crush (double x) const noexcept
{
    if (! companding)
        return std::round (x * levels) / levels;

    // Rounding the signed square root and squaring it again makes the steps finer near zero. With
    // 4 levels, 0.1 becomes 0.0625, where linear rounding gives 0.
    const auto e = std::copysign (std::sqrt (std::abs (x)), x);
    const auto r = std::round (e * levels) / levels;
    return r * std::abs (r);
}

double ResonantDecimator::shape (int index) const noexcept
{
    // At a wrap h0 becomes h1, so a shape joins smoothly there if w goes from 0 at phase 0 to 1 at
    // phase 1, as the linear case does.
    const auto blend = [this] (double w) { return w * h0 + (1.0 - w) * h1; };
    const auto sineBlend = [&] (double cycles) { return blend (0.5 * fastSine (cycles * phase - 0.5) + 0.5); };

    switch (index)
    {
        case 0: return phase < 0.5 ? h0 : h1;
        case 1: return blend (phase > 0.5 ? 2.0 * phase - 1.0 : 2.0 * phase);
        case 2: return h0;
        case 3:
        {
            const auto u = 2.0 * phase - 1.0;
            return blend (0.5 * 11.0 * u / (10.0 * std::abs (u) + 1.0) + 0.5);
        }
        case 4: return blend (phase);
        case 5:
        {
            // Cubic through h3, h2, h1, h0: from h2 at phase 0 to h1 at phase 1.
            const auto d = 1.0 - phase;
            return (1.5 * h1 - 0.5 * h0 - 1.5 * h2 + 0.5 * h3) * d * d * d
                   + (h0 - 2.5 * h1 + 2.0 * h2 - 0.5 * h3) * d * d + (0.5 * h2 - 0.5 * h0) * d + h1;
        }
        case 6: return sineBlend (1.0);
        case 7: return sineBlend (3.0);
        case 8: return sineBlend (5.0);
        default: return sineBlend (7.0);
    }
}

double ResonantDecimator::process()
{
    const auto place = placeOf (position);

    auto x = *input;
    if (crushing && place != CrushPlace::after)
        x = crush (x);

    // Four one-pole low-passes; switched off they still run on silence, so that they decay.
    const auto filterInput = filterOn ? x : 0.0;
    auto y = filterInput;
    for (auto& s : filterStates)
    {
        // The bracket solves the low-pass output for this very sample, so the filter's own loop
        // has no added delay.
        const auto v = g * (y - (g * y + s) * G);
        y = s + v;
        s = y + v;
    }
    if (filterOn)
        x = y;

    // The averaging modes can feed back almost twice the output; the clamp bounds what enters the
    // hold.
    auto a = std::clamp (x + feedback, -1.0, 1.0);

    phase += *cutoff;
    const auto newPeriod = phase > 1.0;
    // Keeping the remainder holds the average clock rate exact. One subtraction is enough while
    // the cutoff is at most 1.
    if (newPeriod)
        phase -= 1.0;

    if (averaging)
    {
        sum += a;
        count += 1.0;
        if (newPeriod)
        {
            // The current sample is already counted, so count is at least 1 here.
            a = sum / count;
            sum = count = 0.0;
        }
    }

    if (newPeriod)
    {
        h3 = h2;
        h2 = h1;
        h1 = h0;
        h0 = a;
    }

    auto out = (1.0 - fraction) * shape (interpolatorIndex) + fraction * shape (interpolatorIndex + 1);
    // Taken before the crusher below, so the rounding after the hold stays out of the loop.
    feedback = -feedbackAmount * feedbackGain * out;

    if (crushing && place != CrushPlace::before)
        out = crush (out);

    *output = out;
    return out;
}
