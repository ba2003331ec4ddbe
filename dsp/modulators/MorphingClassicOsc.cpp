/*
 * Generates a control oscillator's output, either from morphing wavetables or from filtered noise.
 * Once per base-rate sample, `process` derives a phase increment from key, bend, offset and fine
 * tuning, glides it, and fills eight sub-samples that a downsampler reduces to one value. Both
 * sound paths share the cycle phase, the note-on edge and the one-shot flag, which carry the
 * retrigger modes from sample to sample. `bind` comes before `process`, and also before `prepare`
 * and `reset` if these are to start at the bound pitch.
 */
#include "dsp/modulators/MorphingClassicOsc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

MorphingClassicOsc::MorphingClassicOsc()
{
    // The filter is wired to this object's own members, so the oscillator must stay at one
    // address.
    noiseFilter.input = &noiseInput;
    noiseFilter.output = &noiseScratch;
    noiseFilter.cutoff = &noiseCutoff;
    noiseFilter.feedback = &noiseResonance;
    pitch.exponentScale = 5.0;
    pitch.gain = 2.0 * referenceHz / sampleRate;
}

void MorphingClassicOsc::bind (const Settings& settingsToRead, const Controls& engineControls,
                               const ModulatorMidiState& midiState) noexcept
{
    settings = settingsToRead;
    controls = engineControls;
    midi = &midiState;
}

void MorphingClassicOsc::setReferenceFrequency (double hz) noexcept
{
    referenceHz = hz;
    // The cached target compares this gain, so a new reference or sample rate is picked up at the
    // next `process`.
    pitch.gain = 2.0 * referenceHz / sampleRate;
}

void MorphingClassicOsc::setWheelRanges (double upOctaves, double downOctaves) noexcept
{
    wheelUp = upOctaves;
    wheelDown = downOctaves;
}

void MorphingClassicOsc::prepare (double newSampleRate, const OscillatorWavetables* tablesToRead) noexcept
{
    sampleRate = newSampleRate;
    tables = tablesToRead;
    pitch.gain = 2.0 * referenceHz / newSampleRate;
    // Level 0 below 220.5 Hz and level 1 below 2205 Hz, whatever the rate: a cycle lasts 1 / (4 i) samples.
    mipThreshold1 = 0.125 * 44100.0 / (100.0 * newSampleRate);
    mipThreshold2 = 0.125 * 44100.0 / (10.0 * newSampleRate);
    wheelSmoothing = 1.0 / (0.05 * newSampleRate);
    // All three increments start equal, so no glide is heard from an earlier pitch. Without bound
    // controls there is no offset to read, hence the fixed value.
    targetIncrement = glidedIncrement = increment = controls.pitchOffset != nullptr ? targetIncrementFor (0.0) : 0.01;
}

void MorphingClassicOsc::reset() noexcept
{
    oneShotRunning = false;
    previousGate = 0;
    noteOnEdge = false;
    noiseSeed = 2;
    noiseFilter.reset();
    wheel = 0.0;
    // This puts the bend ranges back to one octave, so other ranges have to be set after a reset.
    wheelUp = wheelDown = 1.0;
    targetIncrement = glidedIncrement = increment = controls.pitchOffset != nullptr ? targetIncrementFor (0.0) : 0.01;
}

double MorphingClassicOsc::targetIncrementFor (double key) const noexcept
{
    // The exponent spans ±10 octaves of offset and the notes' range, beyond the exp2 table.
    return pitch.apply (2.0 * key + *controls.pitchOffset + valueOf (settings.fine) / 6000.0) * 0.125;
}

namespace
{
/** The weights of 4-point Lagrange interpolation at `d` (0..1) past the second of the four points. */
struct LagrangeWeights
{
    // The four weights sum to 1. At d = 0 only `w0` is 1 and the point itself is returned; at d =
    // 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    double wm1, w0, w1, w2;

    explicit LagrangeWeights (double d) noexcept
        : wm1 (-d * (d - 1.0) * (d - 2.0) / 6.0),
          w0 ((d - 1.0) * (d - 2.0) * (d + 1.0) / 2.0),
          w1 (-d * (d - 2.0) * (d + 1.0) / 2.0),
          w2 (d * (d - 1.0) * (d + 1.0) / 6.0)
    {
    }
};

#if SONDREL_STEREO_SSE2
/** The same weights for two points at once, one in each lane, each lane rounded as the scalar form rounds it. */
struct LagrangeWeightPair
{
    __m128d wm1, w0, w1, w2;

    explicit LagrangeWeightPair (__m128d d) noexcept
    {
        const auto one = _mm_set1_pd (1.0), two = _mm_set1_pd (2.0), half = _mm_set1_pd (0.5);
        const auto six = _mm_set1_pd (6.0);
        // Flipping the sign bit negates exactly as the scalar minus does, also for zero.
        const auto minusD = _mm_xor_pd (d, _mm_set1_pd (-0.0));
        const auto dMinusOne = _mm_sub_pd (d, one), dMinusTwo = _mm_sub_pd (d, two), dPlusOne = _mm_add_pd (d, one);
        // x / 2 and x * 0.5 are the same number; a division by 6 stays a division.
        wm1 = _mm_div_pd (_mm_mul_pd (_mm_mul_pd (minusD, dMinusOne), dMinusTwo), six);
        w0 = _mm_mul_pd (_mm_mul_pd (_mm_mul_pd (dMinusOne, dMinusTwo), dPlusOne), half);
        w1 = _mm_mul_pd (_mm_mul_pd (_mm_mul_pd (minusD, dMinusTwo), dPlusOne), half);
        w2 = _mm_div_pd (_mm_mul_pd (_mm_mul_pd (d, dMinusOne), dPlusOne), six);
    }
};
#endif
} // namespace

double MorphingClassicOsc::readTables (double position, int level, int shapeBelow, double shapeFraction) const noexcept
{
    constexpr auto length = OscillatorWavetables::tableLength;
    // The mask wraps indices only if the length is a power of two. It takes the -1 before the
    // first point to the last one, and a position of 1.0, where j equals the length, back to 0.
    constexpr auto mask = length - 1;

    const auto x = position * length;
    const auto j = (int) x;
    const LagrangeWeights w (x - j);

    const auto interpolate = [&] (const double* p)
    { return w.wm1 * p[(j - 1) & mask] + w.w0 * p[j & mask] + w.w1 * p[(j + 1) & mask] + w.w2 * p[(j + 2) & mask]; };

    const auto below = interpolate (tables->table (level, shapeBelow));
    // A shape of 1 arrives as table 255 with fraction 0, so this return also avoids reading a
    // table after it.
    if (shapeFraction == 0.0) // a shape on a table reads one table
        return below;
    return (1.0 - shapeFraction) * below + shapeFraction * interpolate (tables->table (level, shapeBelow + 1));
}

void MorphingClassicOsc::readTables (const double* positions, double* out, int level, int shapeBelow,
                                     double shapeFraction) const noexcept
{
#if SONDREL_STEREO_SSE2
    constexpr auto length = OscillatorWavetables::tableLength;
    constexpr auto mask = length - 1;
    const auto* lower = tables->table (level, shapeBelow);
    const auto* upper = tables->table (level, shapeBelow + 1);

    for (int i = 0; i < oversampling; i += 2)
    {
        const auto x = _mm_mul_pd (_mm_loadu_pd (positions + i), _mm_set1_pd ((double) length));
        const auto truncated = _mm_cvttpd_epi32 (x);
        const LagrangeWeightPair w (_mm_sub_pd (x, _mm_cvtepi32_pd (truncated)));
        // The shuffle moves the second lane's index down, since only the lowest integer can be
        // extracted directly.
        const int j0 = _mm_cvtsi128_si32 (truncated), j1 = _mm_cvtsi128_si32 (_mm_shuffle_epi32 (truncated, 1));

        const auto interpolate = [&] (const double* p)
        {
            // `_mm_set_pd` takes the high lane first, hence j1 before j0. The sums below keep the
            // scalar order, so that both forms round alike.
            const auto at = [&] (int offset) { return _mm_set_pd (p[(j1 + offset) & mask], p[(j0 + offset) & mask]); };
            auto sum = _mm_add_pd (_mm_mul_pd (w.wm1, at (-1)), _mm_mul_pd (w.w0, at (0)));
            sum = _mm_add_pd (sum, _mm_mul_pd (w.w1, at (1)));
            return _mm_add_pd (sum, _mm_mul_pd (w.w2, at (2)));
        };

        auto mix = interpolate (lower);
        if (shapeFraction != 0.0)
            mix = _mm_add_pd (_mm_mul_pd (_mm_set1_pd (1.0 - shapeFraction), mix),
                              _mm_mul_pd (_mm_set1_pd (shapeFraction), interpolate (upper)));
        _mm_storeu_pd (out + i, mix);
    }
#else
    for (int i = 0; i < oversampling; ++i)
        out[i] = readTables (positions[i], level, shapeBelow, shapeFraction);
#endif
}

double MorphingClassicOsc::process()
{
    // Control, once per base-rate sample.
    const auto mode = (Retrigger) std::clamp ((int) valueOf (settings.retrigger), 0, 2);
    const auto gate = (int) (midi->gate + 0.5);
    // The edge holds for one base-rate sample, and so for all eight of its sub-samples.
    noteOnEdge = gate == 1 && previousGate == 0;
    previousGate = gate;

    const auto shape = *controls.shape;
    phaseOffset = (int) (*controls.phase * 720.0);
    noiseResonance = 0.99 * shape;
    // This is still the previous sample's increment, as the new one is worked out further down.
    noiseCutoff = increment;

    wheel = wheelSmoothing * midi->pitchWheel + (1.0 - wheelSmoothing) * wheel;
    // The ranges are in octaves and the note value in tens of octaves, so a full bend of one
    // octave adds 0.1.
    const auto bend = wheel * (wheel >= 0.0 ? wheelUp : wheelDown) * 0.1;
    // With the MIDI setting off, the bend is dropped along with the note.
    const auto key = valueOf (settings.midi) >= 0.5 ? bend + midi->noteValue : 0.0;

    // The target moves only with its inputs, which are mostly at rest.
    const auto offset = *controls.pitchOffset;
    const auto fine = valueOf (settings.fine);
    if (key != target.key || offset != target.offset || fine != target.fine || pitch.gain != target.gain)
    {
        target = { key, offset, fine, pitch.gain };
        target.increment = targetIncrementFor (key);
    }
    targetIncrement = target.increment;
    const auto a = glideCache.of (valueOf (settings.glide), sampleRate);
    glidedIncrement = (1.0 - a) * glidedIncrement + a * targetIncrement;
    // A partial setting of 0 plays the fundamental and 2 plays three times its frequency. The
    // factor comes after the glide, so a change of partial jumps. The limit of 1 keeps each
    // sub-sample's step to half a cycle, which a single subtraction can wrap.
    increment = std::clamp (((int) (valueOf (settings.partial) + 0.5) + 1) * glidedIncrement, 0.0, 1.0);

    std::array<double, oversampling> values {};
    const auto noise = (int) (valueOf (settings.table) + 0.5) == 1;

    if (noise)
    {
        // The noise filter's coefficients follow from the cutoff and resonance alone; only the noise reads them.
        noiseFilter.updateCoefficients();
        for (auto& value : values)
            value = noiseSample (mode, shape);
    }
    else if (tables != nullptr)
    {
        // A shape of 0.5 gives 127.5, an even mix of tables 127 and 128.
        const auto position = 255.0 * std::clamp (shape, 0.0, 1.0);
        const auto below = (int) position;
        const auto fraction = position - below;
        const auto level = increment < mipThreshold1 ? 0 : increment < mipThreshold2 ? 1 : 2;
        const auto phaseShift = 2.0 * *controls.phase - 1.0;

        // The read positions and gains of the eight sub-samples first, then the tables, two sub-samples at a time.
        std::array<double, oversampling> positions {}, gains {};
        for (int i = 0; i < oversampling; ++i)
        {
            auto r = phaseShift + cyclePhase;
            // For a phase control in 0..1 the shift is -1..1, so the sum strays by at most one
            // cycle and one correction is enough.
            r = r < 0.0 ? r + 1.0 : r >= 1.0 ? r - 1.0 : r;
            positions[(size_t) i] = std::clamp (r, 0.0, 1.0);

            // Eight steps of half the increment advance the phase by four increments per base-rate
            // sample.
            cyclePhase += increment * 0.5;
            if (cyclePhase >= 1.0)
            {
                cyclePhase -= 1.0;
                oneShotRunning = false;
            }

            auto gain = 1.0;
            // The first sub-sample has already taken its position from the old phase. The others
            // read phase 0, and the cycle starts moving with the next base-rate sample.
            if (mode == Retrigger::restartOnNote && noteOnEdge)
                cyclePhase = 0.0;
            // While no cycle runs, the phase waits at 0 and the output is muted, including the
            // sub-sample that ends a cycle. A note-on starts the cycle from the following
            // sub-sample; one that comes during a cycle does not restart it.
            if (mode == Retrigger::oneCyclePerNote && ! oneShotRunning)
            {
                cyclePhase = 0.0;
                gain = 0.0;
                if (noteOnEdge)
                    oneShotRunning = true;
            }
            gains[(size_t) i] = gain;
        }

        readTables (positions.data(), values.data(), level, below, fraction);
        for (int i = 0; i < oversampling; ++i)
            values[(size_t) i] *= gains[(size_t) i];
    }

    // Back down to the base rate: the cascade's output for the first of the eight.
    return downsampler.downsample (values.data());
}

double MorphingClassicOsc::noiseSample (Retrigger mode, double shape)
{
    if (mode == Retrigger::restartOnNote && noteOnEdge)
    {
        // Seeding from the phase control repeats the same noise for each note: a phase of 0.25
        // gives 180 + 2 = 182. The 2 keeps the seed off zero at phase 0, where the multiplication
        // would stay at zero.
        noiseSeed = phaseOffset + 2;
        noiseFilter.reset();
    }

    auto gate = 1.0;
    if (mode == Retrigger::oneCyclePerNote)
    {
        if (oneShotRunning)
        {
            // The burst lasts one cycle of the unglided pitch, without the partial: a target
            // increment of 0.0025 gives 100 base-rate samples.
            cyclePhase += targetIncrement * 0.5;
            if (cyclePhase >= 1.0)
            {
                cyclePhase = 0.0;
                oneShotRunning = false;
            }
        }
        else
        {
            cyclePhase = 0.0;
            gate = 0.0;
            if (noteOnEdge)
            {
                noiseSeed = phaseOffset + 2;
                noiseFilter.reset();
                oneShotRunning = true;
            }
        }
    }

    // Unsigned arithmetic makes the overflow wrap, which is undefined for signed integers. As the
    // multiplier is odd, a nonzero seed cannot become zero.
    noiseSeed = (std::int32_t) ((std::uint32_t) noiseSeed * 16807u);
    // The factor is about 1 / 2^31 and scales the seed to -1..1. The gate mutes the filter's
    // input, not its output, so the filter rings out after a burst.
    noiseInput = noiseSeed * 4.6566129e-10 * gate;
    const auto lowPass = noiseFilter.process();

    // Keeps the noise's level about even across shapes and cutoffs.
    const auto level = (-0.571815 * shape * shape - 0.3076 * shape + 0.99288);
    // A quarter of the increment doubles the gain, to make up for the narrower band. An increment
    // of 0 would divide by zero, so it gives silence.
    return increment > 0.0 ? level * std::sqrt (2.0 / (std::numbers::pi * increment)) * lowPass : 0.0;
}
