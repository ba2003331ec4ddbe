/*
 * Plays a looped row of step values as a smooth control signal. Each sample turns the previous
 * phase into a position in steps, finds the swung step that holds it, and blends that step's value
 * with the next one as the shape setting asks. Two one-pole stages follow, one governed by the
 * shape and one fixed. `bind` and then `prepare` must run before `process`.
 */
#include "dsp/modulators/ShapeSequencerSmooth.h"

#include "dsp/modulators/ModulatorTables.h"

#include <algorithm>
#include <cmath>

void ShapeSequencerSmooth::bind (const Settings& settingsToRead, const std::atomic<double>* steps,
                                 const double& rateModulation, const std::atomic<double>& wholeNoteIncrement) noexcept
{
    settings = settingsToRead;
    // The steps, modulation and whole-note increment are kept as pointers and read while running,
    // so they must outlive this object.
    stepValues = steps;
    modulation = &rateModulation;
    wholeNotePhaseIncrement = &wholeNoteIncrement;
}

void ShapeSequencerSmooth::prepare (double newSampleRate) noexcept
{
    rateFactor = 44100.0 / newSampleRate;
    // A one-pole coefficient with a time constant of about 1/600 s, or 0.0136 at 44100 Hz.
    outputCoefficient = 600.0 / newSampleRate;
    phase.prepare (newSampleRate);
    phase.setIncrement (0.0);
    phaseCopy = -1.0;
    shaped = 0.0;
    output = 0.0;
}

void ShapeSequencerSmooth::restart() noexcept
{
    shaped = 0.0;
    output = 0.0;
    phase.setPhase (-1.0);
    phase.setIncrement (0.0);
}

double ShapeSequencerSmooth::targetIncrement() const noexcept
{
    const auto rate = valueOf (settings.rate);
    const auto m = *modulation;

    if (valueOf (settings.sync) <= 0.5)
    {
        // The exponent is limited so that a rate of 0 under heavy modulation gives 0 and not 0 × ∞.
        const auto r2 = rate * rate;
        // The exponential is worked out again only when the modulation changes. This writes to the
        // cache from a const method, so calls must stay on one thread.
        if (m != rateCurve.modulation)
            rateCurve = { m, std::exp (std::clamp (10.0 * m, -80.0, 80.0)) };
        const auto increment = rateCurve.factor * r2 * r2 * 0.01 * rateFactor;
        return std::clamp (increment, 0.0, 1.0);
    }

    // When synced, modulation shifts the rate instead of scaling it, and the sum is held to 0..1
    // before the division is looked up.
    return TempoDivisions::cyclesFor (std::clamp (rate + m, 0.0, 1.0))
           * wholeNotePhaseIncrement->load (std::memory_order_relaxed);
}

double ShapeSequencerSmooth::process()
{
    const auto stepCount = (int) (valueOf (settings.length) + 0.5);
    const auto n = (double) stepCount;
    const auto position = (phaseCopy * 0.5 + 0.5) * n; // in steps, of the previous sample

    const auto increment = targetIncrement();
    phase.setIncrement (increment);
    phaseCopy = phase.advance();

    // Steps come in pairs; swing lengthens the first of each pair and shortens the second.
    const auto swing = valueOf (settings.swing);
    const auto pairStart = 2.0 * (double) (int) (position * 0.5);
    auto stepStart = pairStart;
    auto stepLength = 1.0 + swing;
    auto index = (int) pairStart;
    // With swing 0.5, position 2.7 lies in step 2, which lasts 1.5, while 3.6 lies in step 3,
    // which starts at 3.5 and lasts 0.5. At swing 1 this test cannot pass, as the difference stays
    // below 2, so the zero length is never divided by.
    if (1.0 + swing < position - pairStart)
    {
        stepStart = pairStart + 1.0 + swing;
        stepLength = 1.0 - swing;
        if (pairStart + 1.0 < n)
            index = (int) pairStart + 1;
    }
    // A phase of exactly 1 puts the position at the end: with 8 steps index 8 becomes 0.
    if (index >= stepCount)
        index -= stepCount;
    index = std::clamp (index, 0, 15);

    const auto step = [this] (int i) { return stepValues[i].load (std::memory_order_relaxed); };
    auto current = step (index);
    auto next = index == stepCount - 1 ? step (0) : step (std::min (index + 1, 15));
    if (valueOf (settings.unipolar) > 0.5)
    {
        current = 0.5 * current + 0.5;
        next = 0.5 * next + 0.5;
    }

    // A from -2 (glide to the next step) through 0 (hold) to 2 (fall on a curve to 0).
    const auto a = 2.0 * valueOf (settings.shape);
    const auto toCome = (stepStart - position) / stepLength + 1.0; // 1 at the step's start, 0 at its end
    // Above 0, `a` makes `b` fall across the step, down to 0 once `a` reaches 1. Beyond that `d`
    // bends the fall: at d = 2, b = 0.5 yields 0.5 / 4 = 0.125.
    const auto b = std::clamp (a, 0.0, 1.0) * (toCome - 1.0) + 1.0;
    const auto d = std::clamp (a, 1.0, 2.0);
    // Below 0, `e` moves the mix towards the next value: a = -0.5 ends the step halfway there, -1
    // arrives fully.
    const auto e0 = std::clamp (a, -1.0, 0.0) + 1.0;
    const auto e = (1.0 - e0) * toCome + e0;
    const auto g0 = std::clamp (a, -2.0, -1.0) + 2.0;
    // Below -1, smoothing comes in. At -2 the coefficient is `f`, which shrinks with the
    // increment, so slower steps are smoothed for longer; from -1 upwards `g` is 1 and the old
    // `shaped` drops out.
    const auto f = std::min (increment * n, 1.0);
    const auto g = (1.0 - g0) * f + g0;
    shaped = b / ((d - 1.0) * 6.0 * (1.0 - b) + 1.0) * ((1.0 - e) * next + e * current) * g + (1.0 - g) * shaped;

    output = (1.0 - outputCoefficient) * output + outputCoefficient * shaped;
    return output;
}
