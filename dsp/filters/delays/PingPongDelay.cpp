/*
 * Writes damped, clipped input and feedback into one delay line per channel and reads it at four
 * taps spaced by a smoothed tempo delay. A routing table decides which taps are heard, what is fed
 * back and what the partner may pick up; neighbouring patterns and the two sides are crossfaded
 * linearly. Each instance reads the exposed value and second tap that the partner's latest process
 * call left behind. The coefficient update has to run before processing, since it supplies delay,
 * damping and pattern.
 */
#include "dsp/filters/delays/PingPongDelay.h"

#include "core/util/FastMath.h"
#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/sync/DelayCorrection.h"

namespace
{
struct Taps
{
    double t1, t2, t3, t4;
    double partnerExposed; ///< X
    double partnerSecond;  ///< Y
};

struct Routing
{
    double output, fedBack, exposed;
};

/** One side's routing of the taps in pattern k (8 repeats 7): output, what is fed back, what the partner hears. */
Routing route (int side, int k, const Taps& t) noexcept
{
    const auto X = t.partnerExposed, Y = t.partnerSecond;
    // In pattern 0 the left plays t1 and repeats through t2, so its echoes fall at 1, 3, 5 tap
    // delays, while the right plays t2 and answers at 2, 4, 6. Patterns 1, 3 and 5 feed back X
    // instead of an own tap, which makes the loop run through both channels.
    if (side == 0)
    {
        switch (k)
        {
            case 0: return { t.t1, t.t2, 0.0 };               // "LR"
            case 1: return { t.t1, X, t.t2 };                 // "X"
            case 2: return { t.t1 + t.t3, t.t3, 0.0 };        // "LCR"
            case 3: return { t.t1 + t.t3, X, t.t3 };          // "X"
            case 4: return { t.t1 + t.t2 + t.t4, t.t4, 0.0 }; // "LCRC"
            case 5: return { t.t1 + t.t4 + Y, X, t.t4 };      // "X"
            case 6: return { t.t1 + t.t4, t.t4, 0.0 };        // "LLRR"
            default: return { X + t.t4, t.t4, t.t3 };         // "X"
        }
    }

    switch (k)
    {
        case 0: return { t.t2, t.t2, 0.0 };
        case 1: return { t.t2, X, t.t2 };
        case 2: return { t.t2 + t.t3, t.t3, 0.0 };
        case 3: return { t.t2 + t.t3, X, t.t3 };
        case 4: return { t.t2 + t.t3 + t.t4, t.t4, 0.0 };
        case 5: return { t.t3 + t.t4 + Y, X, t.t4 };
        case 6: return { t.t2 + t.t3, t.t4, 0.0 };
        default: return { t.t2 + X, t.t4, t.t1 };
    }
}

Routing blend (const Routing& a, const Routing& b, double f) noexcept
{
    return { (1.0 - f) * a.output + f * b.output, (1.0 - f) * a.fedBack + f * b.fedBack,
             (1.0 - f) * a.exposed + f * b.exposed };
}
} // namespace

PingPongDelay::PingPongDelay (int channelIndex) : channel (channelIndex) {}

void PingPongDelay::bindInputs (const FilterWiring& wiring)
{
    bindTempoInputs (wiring);
    pattern = wiring.a;
    damp = wiring.b;
    stereo = wiring.c;
}

void PingPongDelay::sampleRateChanged()
{
    oversampledRate = sampleRate * oversamplingFactor;
    dampingScale = 22000.0 * normalisingConstant;
    smootherStep = 5.0 * normalisingConstant; // 100 ms
}

double PingPongDelay::tapDelay() const noexcept
{
    const auto bpm = DelayTiming::read (*engineTiming).bpm;
    // TIME 0.5 gives 2^-2 / 8 = 1/32 note. The factor 0.0041666 is 1 / 240 and turns bpm into
    // whole notes per second, so at 120 bpm and 44.1 kHz that is 0.03125 * 44100 / 0.5 - 1 =
    // 2755.25 samples.
    return std::max (0.0, exp2Table (std::clamp (-4.0 * *time, -10.0, 10.0)) * 0.125 * divisionFactor (*division)
                                  * oversampledRate / (bpm * 0.004166666666666667)
                              - 1.0);
}

// Leaves the line and the loop state as they are; seatDelayLines and clearDelayMemory empty those.
void PingPongDelay::reset()
{
    // The tap delay is taken from the tempo at the first coefficient update, on the audio thread.
    restartPending = true;
}

void PingPongDelay::updateCoefficients()
{
    delay = tapDelay();
    if (restartPending)
    {
        // Puts the smoother at rest on the new delay, so that the taps do not sweep there from an
        // old value.
        smoothedDelay.value = smoothedDelay.start = smoothedDelay.target = delay;
        smoothedDelay.progress = 1.0;
        restartPending = false;
    }

    // The damping cutoff is 22 kHz * 2^(-6 DAMP): DAMP 0.5 gives 2750 Hz.
    d = fastExp2 (onePoleExponent * dampingScale * exp2Table (std::clamp (-6.0 * *damp, -10.0, 10.0)));
    // The whole part picks a pattern and the fraction blends in the next: PATTERN 0.5 gives 3.5,
    // halfway between 3 and 4.
    const auto u = 7.0 * *pattern;
    patternIndex = static_cast<int> (u);
    patternFraction = u - patternIndex;
}

double PingPongDelay::process()
{
    // fedBack was routed on the previous sample, because this sample's taps are read only after
    // the write.
    damped = (*feedbackAmount * fedBack + *input) * (1.0 - d) + d * damped;
    line.write (kneeSoftClip (damped));

    const auto lg = smoothedDelay.next (delay, smootherStep);
    const Taps taps { line.read (lg, tapWeights[0]),
                      line.read (2.0 * lg, tapWeights[1]),
                      line.read (3.0 * lg, tapWeights[2]),
                      line.read (4.0 * lg - 1.0, tapWeights[3]),
                      other->exposed,
                      other->secondTap };
    secondTap = taps.t2;

    const auto k = std::min (patternIndex, 7);
    const auto next = std::min (patternIndex + 1, 7);
    const auto ownSide = blend (route (channel, k, taps), route (channel, next, taps), patternFraction);
    // Applies the partner's side of the pattern to this channel's own taps. At STEREO 0.5 both
    // instances therefore route alike, and at 1 they have swapped sides.
    const auto oppositeSide = blend (route (1 - channel, k, taps), route (1 - channel, next, taps), patternFraction);
    const auto s = *stereo;
    const auto mixed = blend (ownSide, oppositeSide, s);

    fedBack = mixed.fedBack;
    exposed = mixed.exposed;
    *output = mixed.output;
    return mixed.output;
}

void PingPongDelay::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    // Empty the loop, what the partner hears of it and the output cell; the delay returns at the next update.
    seatDelayLines();
    // Only the smoother's target is zeroed here; smoothedDelay keeps its current value until
    // process moves it.
    delay = 0.0;
    exposed = secondTap = 0.0;
    if (output != nullptr)
        *output = 0.0;
}

void PingPongDelay::attachDelayPool (DelayMemoryPool* pool)
{
    line.setPool (pool);
}

void PingPongDelay::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    line.setLength (static_cast<int> (factor * rate * 25.0));
}

void PingPongDelay::seatDelayLines()
{
    line.seat();
    fedBack = damped = 0.0;
}
