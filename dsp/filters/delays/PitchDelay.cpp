/*
 * Builds a pitch-shifting echo from two grains that sweep one delay line half a cycle apart. The
 * coefficient update derives grain rate, period and pitch factor from the tempo and the inputs;
 * process then mixes own and partner output into the damped feedback, writes it and reads both
 * grains. Since the shifted output is fed back, each repeat is shifted again.
 */
#include "dsp/filters/delays/PitchDelay.h"

#include "core/util/FastMath.h"
#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/sync/DelayCorrection.h"

void PitchDelay::bindInputs (const FilterWiring& wiring)
{
    bindTempoInputs (wiring);
    pitch = wiring.a;
    damp = wiring.b;
    crossFeedback = wiring.c;
}

void PitchDelay::sampleRateChanged()
{
    twoOverOversampledRate = normalisingConstant;
    dampingScale = 22000.0 * normalisingConstant;
    dcCoefficient = fastExp2 (onePoleExponent * 10.0 * normalisingConstant); // a DC blocker at 20 Hz
    phase.setRate (sampleRate * oversamplingFactor);
}

void PitchDelay::computePeriod (double bpm) noexcept
{
    const auto length = exp2Table (std::clamp (-4.0 * *time, -10.0, 10.0)) * 0.0625 * divisionFactor (*division);
    // At TIME 0, DIV 0, 120 bpm and 44.1 kHz the increment is 1 / 11025, so the period is 11025
    // samples, an eighth. A grain cycle spans two periods, as the phase runs from -1 to 1.
    increment = (bpm / 240.0) * (0.25 * twoOverOversampledRate) / length;
    period = 1.0 / increment;

    // Read speed 2^(4 PITCH - 2): m = 0 keeps the pitch.
    pitchFactor = 2.0 - exp2Table (std::clamp (4.0 * *pitch - 1.0, -10.0, 10.0));
}

void PitchDelay::reset()
{
    // The period is taken from the tempo at every coefficient update, on the audio thread.
}

void PitchDelay::syncToTransport()
{
    const auto timing = DelayTiming::read (*engineTiming);
    // A whole note is twice samplesPerTwoBeats and a phase cycle spans 2, so the twos cancel and
    // the product counts grain cycles. It relies on the increment from the last
    // updateCoefficients.
    phase.follow (timing, timing.wholeNotes * increment * timing.samplesPerTwoBeats * oversamplingFactor);
}

void PitchDelay::updateCoefficients()
{
    computePeriod (DelayTiming::read (*engineTiming).bpm);
    d = fastExp2 (onePoleExponent * dampingScale * exp2Table (std::clamp (-6.0 * *damp, -10.0, 10.0)));
}

double PitchDelay::process()
{
    const auto p1 = phase.advance (increment);
    const auto p2 = halfCycleFrom (p1);
    // A falling phase marks a wrap, where the grain's window is silent and its sweep can change
    // unheard.
    if (p1 < previousPhase1)
        grainPitch1 = pitchFactor;
    if (p2 < previousPhase2)
        grainPitch2 = pitchFactor;
    previousPhase1 = p1;
    previousPhase2 = p2;

    const auto w1 = 0.5 + 0.5 * fastSine (p1 + 0.5);
    const auto grainDelay = [this] (double p, double m)
    {
        // With m = 0 both grains stay at one period, a plain delay. With m = 1.5 the delay grows
        // from 0.25 to 1.75 periods (speed 0.25); with m = -6 it shrinks from 6 periods to 0
        // (speed 4), the last term keeping it from going negative.
        return (0.5 * p + 0.5) * period * m + std::max (0.0, period - std::abs (0.5 * period * m))
               - std::min (0.0, period * m);
    };

    const auto c = *crossFeedback;
    const auto z = (1.0 - c) * ownOutput + c * other->ownOutput;
    damped = (*feedbackAmount * z + *input) * (1.0 - d) + d * damped;
    // dc tracks the slow offset, which is subtracted before the write so that it cannot build up
    // in the loop.
    dc = dcCoefficient * dc + (1.0 - dcCoefficient) * damped;
    line.write (kneeSoftClip (damped - dc));

    const auto y =
        w1 * line.read (grainDelay (p1, grainPitch1)) + (1.0 - w1) * line.read (grainDelay (p2, grainPitch2));
    *output = y;
    ownOutput = y;
    return y;
}

void PitchDelay::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    // Empty the loop, what the partner hears of it and the output cell.
    seatDelayLines();
    dc = 0.0;
    if (output != nullptr)
        *output = 0.0;
}

void PitchDelay::attachDelayPool (DelayMemoryPool* pool)
{
    line.setPool (pool);
}

void PitchDelay::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    line.setLength (static_cast<int> (factor * rate * 25.0));
}

void PitchDelay::seatDelayLines()
{
    line.seat();
    ownOutput = damped = 0.0;
}
