/*
 * Models two strings, each a loop of two delay segments followed by an all-pass, a low-pass and a
 * high-pass, whose limited result re-enters on the next call. updateCoefficients works out each
 * string's filter gains and subtracts the filter delays from its period, so tuning and filter
 * settings must change together. process takes the difference between the segment ends as the
 * pick-up signal and averages both strings. The damping gain is shared, but its delay is looked up
 * for each string.
 */
#include "dsp/filters/combs/StringComb.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/WarpedTable.h"
#include "dsp/filters/combs/CombMaths.h"

using namespace combmaths;

StringComb::StringComb()
{
    // Builds the shared tables here, on the thread that builds filters, rather than while playing.
    warpedTableA();
    warpedTableB();
}

void StringComb::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    position = wiring.a;
    damp = wiring.b;
    timbre = wiring.c;
    detune = wiring.d;
}

void StringComb::sampleRateChanged()
{
    // 2 F / fs_os with F = 33075 Hz.
    dampingScale = 33075.0 * normalisingConstant;
}

void StringComb::reset()
{
    sampleRateChanged();
}

void StringComb::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    // Climbs quickly, to 0.94 at resonance 0.5 and 1 at full. J below drops from 0.5 to 0.25 over
    // the same range, lowering the output as the strings ring longer.
    k = 16.0 * r / (15.0 * r + 1.0);
    J = 0.5 * (1.0 - k / 2.0);

    const auto detuneAmount = *detune;
    // Cubing keeps the sign and makes the centre fine: DETUNE 0.5 shifts by 1/8 octave, 1 by a
    // whole one. The result is capped at the top of the range.
    const auto detunedCutoff =
        std::min (1.0, fc * exp2Clamped (channelSign * detuneAmount * detuneAmount * detuneAmount));

    const auto u = 2.0 * (0.5 - *timbre);
    // TIMBRE 0 to 1 runs l from 10 down to -10 octaves, gently around the middle: TIMBRE 0.25
    // gives u = 0.5 and l = 1.67, a ratio of about 3.2.
    const auto l = 10.0 * 0.19999998807907104 * u / (1.0 - 0.800000011920929 * std::abs (u));
    const auto timbreRatio = exp2Clamped (l);

    const auto dampingCutoff = std::min (1.0, exp2Clamped (-6.0 * *damp) * dampingScale);
    dampingGain = prewarp (dampingCutoff);

    // The pick-up splits each string into (1 - O) and O of its length.
    const auto pickup = 0.5 - 0.49 * *position;

    for (size_t i = 0; i < strings.size(); ++i)
    {
        auto& string = strings[i];
        const auto stringCutoff = i == 0 ? fc : detunedCutoff;
        const auto allpassCutoff = std::min (0.99, stringCutoff * timbreRatio);
        string.allpassGain = prewarp (allpassCutoff);
        // Six octaves below the string's pitch, so it removes DC while leaving the fundamental
        // nearly untouched.
        string.highpassGain = prewarp (stringCutoff / 64.0);

        const auto allpassDelay = warpedTableLookup (warpedTableB(), allpassCutoff, stringCutoff);
        const auto dampingDelay = warpedTableLookup (warpedTableA(), dampingCutoff, stringCutoff);
        // At a cutoff of 0.01 this is 199 samples less the two filter delays. The high-pass is not
        // compensated.
        const auto loop = 2.0 / stringCutoff - 1.0 - allpassDelay - dampingDelay;
        // The two parts add up to the loop, so moving the pick-up leaves the pitch alone. POSITION
        // 0 splits it evenly, POSITION 1 into 0.99 and 0.01.
        string.firstDelay = (1.0 - pickup) * loop;
        string.secondDelay = pickup * loop;
    }
}

double StringComb::process()
{
    const auto c = quinticSoftClip (*input);
    std::array<double, 2> pickups {};

    for (size_t i = 0; i < strings.size(); ++i)
    {
        auto& string = strings[i];
        // The first segment's output enters the second within the same call; only the feedback
        // waits for the next one.
        string.firstSegment.write (c + string.feedback);
        const auto a = string.firstSegment.read (string.firstDelay, string.firstWeights);
        string.secondSegment.write (a);
        const auto b = string.secondSegment.read (string.secondDelay, string.secondWeights);

        const auto dispersed = string.allpass.allPass (b, string.allpassGain);
        const auto damped = string.lowpass.lowPass (dispersed, dampingGain);
        const auto highpass = string.highpass.highPass (damped, string.highpassGain);

        // The ninth-power curve flattens exactly at the clamp: w = 2.25 loses one ninth and gives
        // 2. Changing the limit or the constant alone would put a corner or a fold in the curve.
        const auto w = std::clamp (k * highpass, -2.25, 2.25);
        const auto w3 = w * w * w;
        string.feedback = w - 0.0001691599 * w3 * w3 * w3;

        // t / (0.25 t^2 + 1) peaks at 1 for t = 2, so the clamp stops it from folding back for
        // louder signals.
        const auto t = std::clamp (J * (a - b), -2.0, 2.0);
        pickups[i] = t / (0.25 * t * t + 1.0);
    }

    const auto out = 0.5 * (pickups[0] + pickups[1]);
    *output = out;
    return out;
}

void StringComb::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    // Seating covers only the delay segments here, so the feedback and the three filter states are
    // zeroed separately.
    seatDelayLines();
    for (auto& string : strings)
        string.feedback = string.allpass.state = string.lowpass.state = string.highpass.state = 0.0;
}

void StringComb::attachDelayPool (DelayMemoryPool* pool)
{
    for (auto& string : strings)
    {
        string.firstSegment.setPool (pool);
        string.secondSegment.setPool (pool);
    }
}

void StringComb::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    const auto samples = static_cast<int> (factor * rate * 4.0);
    for (auto& string : strings)
    {
        string.firstSegment.setLength (samples);
        string.secondSegment.setLength (samples);
    }
}

void StringComb::seatDelayLines()
{
    for (auto& string : strings)
    {
        string.firstSegment.seat();
        string.secondSegment.seat();
    }
}
