/*
 * Produces tempo-synced echoes by reading a delay line through crossfaded grains, with damping and
 * a soft clip inside the feedback loop. The coefficient update turns tempo, TIME and DIV into a
 * target delay, which process hands to the reader on every sample, while the transport sync aligns
 * the grain clock with the song position. A fader scales the feedback according to whether this
 * delay and the partner's are near zero. The two channels read each other's last output and
 * near-zero flag, so both need current coefficients.
 */
#include "dsp/filters/delays/GranularTempoDelay.h"

#include "core/util/FastMath.h"
#include "dsp/blocks/sync/DelayCorrection.h"
#include "dsp/filters/delays/DelayTiming.h"

namespace
{
/** Whole notes per echo: rows dotted, straight, triplet; columns TIME 0 to 1 in eighths. */
constexpr std::array<std::array<double, 9>, 3> divisions { {
    { 3.0, 1.5, 0.75, 0.375, 0.1875, 0.09375, 0.046875, 0.0234375, 0.0 },
    { 2.0, 1.0, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0 },
    { 1.3333333333333333, 0.6666666666666666, 0.3333333333333333, 0.16666666666666666, 0.08333333333333333,
      0.041666666666666664, 0.020833333333333332, 0.010416666666666666, 0.0 },
} };
} // namespace

void GranularTempoDelay::bindInputs (const FilterWiring& wiring)
{
    bindTempoInputs (wiring);
    lowDamp = wiring.a;
    highDamp = wiring.b;
    crossFeedback = wiring.c;
}

void GranularTempoDelay::sampleRateChanged()
{
    twoOverOversampledRate = normalisingConstant;
    // The grain clock rate for 120 bpm, by the same bpm * 0.1 rule as in syncToTransport; it
    // serves until the first sync.
    increment = 12.0 * twoOverOversampledRate;
    reader.clock.step = 1.0 / (0.3 * sampleRate * oversamplingFactor);
}

void GranularTempoDelay::computeTargetDelay() noexcept
{
    const auto bpm = DelayTiming::read (*engineTiming).bpm;
    // Both indices round to the nearest step: DIV 0 gives int (1.5) = row 1, and TIME 0.5 gives
    // int (4.5) = column 4, an eighth. The clamps keep out-of-range inputs inside the table.
    const auto row = std::clamp (static_cast<int> (*division + 1.5), 0, 2);
    const auto column = std::clamp (static_cast<int> (8.0 * *time + 0.5), 0, 8);
    const auto oversampledRate = sampleRate * oversamplingFactor;
    // bpm / 240 is whole notes per second, so an eighth at 120 bpm and 44.1 kHz is 0.125 * 44100 /
    // 0.5 - 1 = 11024 samples. The last column would give -1, hence the floor at 0.
    targetDelay = std::max (0.0, divisions[(size_t) row][(size_t) column] * oversampledRate / (bpm / 240.0) - 1.0);
    nearZero = targetDelay <= 1.0;
}

void GranularTempoDelay::reset()
{
    // The delay is taken from the tempo at the first coefficient update, on the audio thread.
    restartPending = true;
    ownOutput = highState = lowState = 0.0;
    fader = Fader::muted;
    fade = 0.0;
}

void GranularTempoDelay::syncToTransport()
{
    const auto timing = DelayTiming::read (*engineTiming);
    increment = timing.bpm * 0.1 * twoOverOversampledRate;

    if (! timing.playing)
        return;

    // Grain cycles since the song start.
    const auto a = increment * timing.wholeNotes * timing.samplesPerTwoBeats * oversamplingFactor;
    // Maps the fraction of a cycle to the clock's range of -1 to 1: 3.25 cycles give -0.5.
    const auto target = 2.0 * (a - std::floor (a)) - 1.0;
    if (timing.restarted)
        reader.clock.phase = wrapPhase (target);
    else
        reader.clock.softSync (target);
}

void GranularTempoDelay::updateCoefficients()
{
    // Must come first: the restart below seats the grains at this delay.
    computeTargetDelay();
    if (restartPending)
    {
        reader.restart (targetDelay);
        restartPending = false;
    }

    // The high cut at 22 kHz * 2^(-5 HI DAMP), the low cut at 2^(7 LO DAMP) Hz.
    high = fastExp2 (onePoleExponent * 22000.0 * twoOverOversampledRate
                     * exp2Table (std::clamp (-5.0 * *highDamp, -10.0, 10.0)));
    low = fastExp2 (onePoleExponent * twoOverOversampledRate * exp2Table (std::clamp (7.0 * *lowDamp, -10.0, 10.0)));
}

// Returns this sample's feedback factor and moves the fader. A settled state is left only when a
// grain has just taken a new delay, so the gain starts to move with the delay that is heard. A
// latch during a fade is ignored; the state reached is judged again at the next one. A fade lasts
// 1 / increment samples, about 42 ms at 120 bpm.
double GranularTempoDelay::feedbackGain (bool latched) noexcept
{
    const auto c = *crossFeedback;
    const auto own = nearZero;
    const auto others = other->nearZero;

    switch (fader)
    {
        case Fader::normal:
            if (latched && own)
            {
                // With the partner still delayed, the gain falls only to c; with both near zero it
                // falls to 0.
                fade = 1.0;
                fader = others ? Fader::normalToMuted : Fader::normalToCross;
            }
            return 1.0;

        case Fader::crossOnly:
            if (latched && ! own)
            {
                fade = 0.0;
                fader = Fader::crossToNormal;
            }
            else if (latched && others)
            {
                fade = 1.0;
                fader = Fader::crossToMuted;
            }
            return c;

        case Fader::muted:
            if (latched && own && ! others)
            {
                fade = 0.0;
                fader = Fader::mutedToCross;
            }
            else if (latched && ! own)
            {
                fade = 0.0;
                fader = Fader::mutedToNormal;
            }
            return 0.0;

        case Fader::normalToMuted:
        case Fader::normalToCross:
        case Fader::crossToMuted:
        {
            fade -= increment;
            // fade is the weight of the state with the higher gain: halfway from normal to
            // crossOnly with c = 0.4, g = 0.5 + 0.5 * 0.4 = 0.7.
            const auto g = fader == Fader::normalToMuted
                               ? fade
                               : (fader == Fader::normalToCross ? fade + (1.0 - fade) * c : fade * c);
            if (fade <= 0.0)
            {
                fade = 0.0;
                fader = fader == Fader::normalToCross ? Fader::crossOnly : Fader::muted;
            }
            return g;
        }

        case Fader::crossToNormal:
        case Fader::mutedToNormal:
        case Fader::mutedToCross:
        {
            fade += increment;
            const auto g = fader == Fader::crossToNormal ? fade + (1.0 - fade) * c
                                                         : (fader == Fader::mutedToNormal ? fade : fade * c);
            if (fade >= 1.0)
            {
                fade = 1.0;
                fader = fader == Fader::mutedToCross ? Fader::crossOnly : Fader::normal;
            }
            return g;
        }
    }

    return 0.0;
}

double GranularTempoDelay::process()
{
    // The flag stems from the previous sample's read, because this sample's read needs v, which
    // depends on g.
    const auto g = feedbackGain (reader.tookNewDelay());
    const auto c = *crossFeedback;
    // Until a partner is set, `other` is this instance and the mix is plain ownOutput, whatever c
    // is.
    const auto v = g * *feedbackAmount * (c * other->ownOutput + (1.0 - c) * ownOutput) + *input;

    const auto e = reader.read (v, targetDelay, increment);
    highState = high * highState + (1.0 - high) * e;
    lowState = low * lowState + (1.0 - low) * highState;
    const auto y = kneeSoftClip (highState - lowState);

    *output = y;
    ownOutput = y;
    return y;
}

void GranularTempoDelay::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    // Empty the loop, what the partner hears of it and the output cell; the delay returns at the next update.
    seatDelayLines();
    highState = lowState = ownOutput = 0.0;
    // nearZero keeps its value, so the fader does not take this temporary 0 for a division of 0.
    targetDelay = 0.0;
    if (output != nullptr)
        *output = 0.0;
}

void GranularTempoDelay::attachDelayPool (DelayMemoryPool* pool)
{
    reader.line.setPool (pool);
}

void GranularTempoDelay::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    // 25 seconds hold the longest echo: 3 whole notes at the 30 bpm floor take 3 / 0.125 = 24 s.
    reader.line.setLength (static_cast<int> (factor * rate * 25.0));
}

void GranularTempoDelay::seatDelayLines()
{
    reader.line.seat();
}
