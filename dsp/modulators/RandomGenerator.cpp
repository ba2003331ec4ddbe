/*
 * Produces a stepped random signal, one value per `process` call. Each call takes its increment
 * from the rate, advances the phase and watches for the wrap, which draws the new cycle's number
 * of sub-steps. Entering a sub-step draws a target, optionally snapped to a scale, and a one-pole
 * glide moves the output towards it. `bind` must come before `process`, as the pointers start out
 * null.
 */
#include "dsp/modulators/RandomGenerator.h"

#include "dsp/modulators/ModulatorTables.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace
{
/** Spreads a counter over 32 bits, so that generators built one after the other start far apart. */
std::uint32_t mixedSeed (std::uint64_t x) noexcept
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return (std::uint32_t) (x ^ (x >> 31));
}

std::uint32_t nextSeed() noexcept
{
    // The counter separates generators built within one clock tick; the atomic increment gives
    // each its own count even across threads.
    static std::atomic<std::uint64_t> generatorsBuilt { 0 };
    const auto time = (std::uint64_t) std::chrono::steady_clock::now().time_since_epoch().count();
    return mixedSeed (time + 0x632be59bd9b4e019ull * generatorsBuilt.fetch_add (1, std::memory_order_relaxed));
}
} // namespace

RandomGenerator::RandomGenerator() : random (nextSeed()) {}

void RandomGenerator::bind (const Settings& settingsToRead, const double& effectiveRate,
                            std::atomic<int>& stepCountDisplay, const std::atomic<double>& wholeNoteIncrement) noexcept
{
    settings = settingsToRead;
    rate = &effectiveRate;
    stepCountCell = &stepCountDisplay;
    wholeNotePhaseIncrement = &wholeNoteIncrement;
}

void RandomGenerator::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    rateFactor = 44100.0 / newSampleRate;
    phase.setSampleRate (newSampleRate); // a new rate keeps the cycle where it is
}

void RandomGenerator::restart() noexcept
{
    restartPending = true;
    subStepPhase = 1.0;
    phase.setPhase (-1.0);
}

double RandomGenerator::targetIncrement() const noexcept
{
    const auto a = *rate;
    if (valueOf (settings.sync) > 0.5)
        return TempoDivisions::cyclesFor (a) * wholeNotePhaseIncrement->load (std::memory_order_relaxed);
    // The fourth power spreads out the slow end: at 44100 Hz a rate of 1 gives 0.01 and 0.5 gives
    // 0.000625.
    return a * a * a * a * 0.01 * rateFactor;
}

double RandomGenerator::process()
{
    const auto previousPhase = phaseCopy;
    phase.setIncrement (targetIncrement());
    phaseCopy = phase.advance();

    // The phase spans 2, so a fall of more than 1 within a sample means a wrap, not a small step
    // back.
    if (previousPhase - phaseCopy > 1.0)
    {
        // A new cycle: draw its number of steps.
        const auto index = (int) (random.next() * valueOf (settings.rhythm) * 8.0) & 7;
        // With rhythm 0.5 a draw of 0.9 gives 3.6, so index 3; with rhythm 1 a draw of exactly 1
        // gives 8, which the mask turns into 0.
        stepCount = RhythmTable::stepCount ((int) valueOf (settings.division), index);
        stepCountCell->store (stepCount, std::memory_order_relaxed);
    }

    const auto position = (phaseCopy + 1.0) * 0.5 * stepCount;
    const auto s = position - std::floor (position);
    const auto previousSubStep = subStepPhase;
    subStepPhase = s;

    // `s` falls from near 1 to near 0 at a sub-step's edge, for example 0.98 to 0.03. The pending
    // flag forces a draw after a restart wherever `s` lands.
    if (previousSubStep - s > 0.5 || restartPending)
    {
        restartPending = false;
        const auto range = valueOf (settings.range);
        auto x = valueOf (settings.unipolar) > 0.5 ? range * 2.0 * random.next() : (2.0 * random.next() - 1.0) * range;

        if (const auto q = valueOf (settings.quantize); q > 0.0)
        {
            // The value range read as 10 octaves of 12 semitones.
            const auto o = (x + 1.0) * 5.0;
            // For x = 0.25, o is 6.25: octave 6, semitone 3. If the scale keeps 3, the result is
            // (3 / 12 + 6) / 5 - 1 = 0.25 again.
            const auto octave = (int) o;
            x = (ScaleTable::snap ((int) q, (int) ((o - octave) * 12.0)) / 12.0 + octave) / 5.0 - 1.0;
        }
        target = x;
    }

    const auto a = glideCache.of (valueOf (settings.glide), sampleRate);
    output = a * target + (1.0 - a) * output;
    return 0.5 * output;
}
