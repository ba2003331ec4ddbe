/*
 * Runs a feedback comb with a half-length tap, either one channel per call or both channels in
 * stereo lanes. Channels are coupled through exposedDelayed, which each instance publishes and its
 * partner reads through a pointer. Left must run before right: the right then crosses in the
 * left's current sample, while the left gets the right's previous one. process and processPair
 * share the same state and must stay in step, so a change to one formula belongs in both.
 */
#include "dsp/filters/combs/StableComb.h"

#include "dsp/blocks/StereoShapers.h"
#include "dsp/blocks/sync/DelayCorrection.h"
#include "dsp/filters/combs/CombMaths.h"

using namespace combmaths;

StableComb::StableComb()
{
    prepareDelayCorrectionTable();
    // Until a partner is set, the instance crosses in its own delayed sample. The blend c * v + (1
    // - c) * v is then just v, and CROSS FB has no effect on the loop.
    partnerDelayed = &exposedDelayed;
}

void StableComb::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    damp = wiring.b;
    crossFeedback = wiring.c;
}

void StableComb::sampleRateChanged()
{
    // 2 F0 / fs_os with F0 = 20 kHz.
    dampingScale = 20000.0 * normalisingConstant;
}

void StableComb::reset()
{
    sampleRateChanged();
}

void StableComb::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    // Reaches 1 at resonance 1 and about 1.04 at 1.2.
    k = 4.0 * r / (3.0 * r + 1.0);
    d = dampingCoefficient (dampingScale, -5.0 * *damp);
    // One period is 2 / fc samples. The 1 taken off covers the feedback, which enters the line one
    // call after it is formed; fc = 0.01 leaves 199 less the correction for damping.
    length = std::max (0.0, 2.0 / fc - 1.0 - delayCorrectionLookup (d, fc));
    gH = prewarp (fc / 8.0);
}

double StableComb::process()
{
    const auto x = *input;
    const auto c = *crossFeedback;
    const auto ty = *type;

    const auto w = quinticSoftClip (k * feedback + x);
    line.write (w);
    const auto half = line.read (length / 2.0);
    const auto delayed = line.read (length);
    // Published before the blend below, which reads it back at once when the instance is its own
    // partner.
    exposedDelayed = delayed;

    damped = (c * *partnerDelayed + (1.0 - c) * delayed) * (1.0 - d) + d * damped;
    const auto lowpass = lowPole.lowPass (damped, gH);
    // Weakens the loop below an eighth of the cutoff. For a steady signal lowpass equals damped,
    // so with k = 1 the loop gain falls to 1 * (1 - 0.5) = 0.5.
    feedback = damped - (k / 2.0) * lowpass;

    // The weights of w and delayed add up to 1 at both ends: CROSS FB 0 gives half of each, CROSS
    // FB 1 gives delayed alone. The tap keeps a total weight of TYPE throughout.
    const auto y = ((w - ty * half) * (1.0 - c) + (delayed - ty * half)) * (1.0 - 0.5 * (1.0 - c));
    // Offsets the level the tap adds: TYPE 1 halves the output.
    const auto out = y / exp2Clamped (ty);
    *output = out;
    return out;
}

void StableComb::processPair (StableComb& l, StableComb& r, const PairSubSamples& s) noexcept
{
    // The lanes below have the mutual crossing built in, so any other wiring must go through the
    // pointers.
    if (l.partnerDelayed != &r.exposedDelayed || r.partnerDelayed != &l.exposedDelayed)
    {
        // Not each other's partners: one channel at a time.
        for (int j = 0; j < s.count; ++j)
        {
            *s.inputs[0] = s.in[0][j];
            *s.inputs[1] = s.in[1][j];
            // The qualified call skips virtual dispatch. Left goes first, so the right reads the
            // sample it has just published.
            l.StableComb::process();
            r.StableComb::process();
            s.out[0][j] = *s.outputs[0];
            s.out[1][j] = *s.outputs[1];
        }
        return;
    }

    // Without this, an empty run would overwrite both outputs and both published samples with
    // zero.
    if (s.count < 1)
        return;

    const auto of = [&l, &r] (double StableComb::*value) { return StereoDouble::of (l.*value, r.*value); };
    const auto one = StereoDouble::both (1.0);
    const auto k = of (&StableComb::k);
    const auto halfK = k / StereoDouble::both (2.0);
    const auto d = of (&StableComb::d);
    const auto undamped = one - d;
    const auto gH = of (&StableComb::gH);
    // Controls are read once per run, so they must hold still for all its sub-samples.
    const auto c = StereoDouble::of (*l.crossFeedback, *r.crossFeedback);
    const auto uncrossed = one - c;
    const auto ty = StereoDouble::of (*l.type, *r.type);
    const auto outputScale = one - StereoDouble::both (0.5) * uncrossed;
    const auto tapDivisor = StereoDouble::of (exp2Clamped (*l.type), exp2Clamped (*r.type));

    // The lengths hold for the base-rate sample, so each read's weights are formed once.
    const LagrangeDelay halfL { l.line.getMaximumDelay(), l.length / 2.0 };
    const LagrangeDelay halfR { r.line.getMaximumDelay(), r.length / 2.0 };
    const LagrangeDelay fullL { l.line.getMaximumDelay(), l.length };
    const LagrangeDelay fullR { r.line.getMaximumDelay(), r.length };

    auto feedback = of (&StableComb::feedback);
    auto damped = of (&StableComb::damped);
    auto lowState = StereoDouble::of (l.lowPole.state, r.lowPole.state);
    // The left's first sub-sample needs the right's last one from the previous run.
    auto rightDelayedBefore = r.exposedDelayed;
    auto delayed = StereoDouble::zero();
    auto out = StereoDouble::zero();

    for (int j = 0; j < s.count; ++j)
    {
        const auto w = quinticSoftClip (k * feedback + s.input (j));
        l.line.write (w.left());
        r.line.write (w.right());
        const auto half = StereoDouble::of (l.line.read (halfL), r.line.read (halfR));
        delayed = StereoDouble::of (l.line.read (fullL), r.line.read (fullR));

        // The left lane takes the right's older sample and the right lane the left's new one, as
        // in calling left then right. The older value may only be replaced after this line.
        const auto partner = StereoDouble::of (rightDelayedBefore, delayed.left());
        rightDelayedBefore = delayed.right();
        damped = (c * partner + uncrossed * delayed) * undamped + d * damped;

        // The one-pole low-pass written out for two lanes. With state 0, gH = 0.5 and damped = 3,
        // highPass is 2, lowpass 1 and the next state 2.
        const auto highPass = (damped - lowState) / (one + gH);
        const auto lowpass = lowState + gH * highPass;
        lowState = lowpass + gH * highPass;
        feedback = damped - halfK * lowpass;

        const auto tap = ty * half;
        const auto y = ((w - tap) * uncrossed + (delayed - tap)) * outputScale;
        out = y / tapDivisor;
        s.write (j, out);
    }

    // Hands the lane values back to the instances, so the next run or a single-channel call
    // carries on from them.
    l.feedback = feedback.left();
    r.feedback = feedback.right();
    l.damped = damped.left();
    r.damped = damped.right();
    l.lowPole.state = lowState.left();
    r.lowPole.state = lowState.right();
    l.exposedDelayed = delayed.left();
    r.exposedDelayed = delayed.right();
    *l.output = out.left();
    *r.output = out.right();
}

void StableComb::clearDelayMemory (bool playing)
{
    if (playing)
        seatDelayLines();
}

void StableComb::attachDelayPool (DelayMemoryPool* pool)
{
    line.setPool (pool);
}

void StableComb::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    line.setLength (static_cast<int> (factor * rate * 4.0));
}

void StableComb::seatDelayLines()
{
    line.seat();
    // The loop state is zeroed here rather than in clearDelayMemory, so every caller that seats
    // the line also restarts the loop.
    feedback = damped = lowPole.state = 0.0;
    exposedDelayed = 0.0;
}
