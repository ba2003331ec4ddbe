/*
 * Runs one channel of a reverb tail, one sample per process call. The input passes three damped
 * all-passes in series and then feeds eight lines, whose outputs are mixed, filtered, clipped and
 * kept in feedback for the next sample. The lines form two groups of four, and the mix of each
 * group returns to the other one. updateCoefficients turns the controls into the gains and delay
 * scales that process reads, and it also steps the modulators, so their rates hold only when it
 * runs once per host sample.
 */
#include "dsp/filters/nonfilters/CrossFDNReverb.h"

#include "core/util/FastMath.h"
#include "dsp/blocks/sync/DelayCorrection.h"
#include "dsp/filters/common/FilterSteps.h"

namespace
{
constexpr double goldenRatio = 1.618033988749895;

} // namespace

CrossFDNReverb::CrossFDNReverb()
{
    highpassFactor = exp2Table (4.0 * 0.25);
    partnerExchange = &exchange;
    sampleRateChanged();
}

void CrossFDNReverb::bindInputs (const double* newInput, double* newOutput, const double* newSize,
                                 const double* newDecay, const double* newDamping, const double* newDiffusion,
                                 const double* newDetune)
{
    input = newInput;
    output = newOutput;
    size = newSize;
    decay = newDecay;
    damping = newDamping;
    diffusion = newDiffusion;
    detune = newDetune;
}

void CrossFDNReverb::sampleRateChanged()
{
    const auto n = 2.0 / (oversamplingFactor * sampleRate);
    highpassFrequency = 5.0 * n;
    dampingFrequency = 22050.0 * n;

    // Phase rates of 1.618... Hz and 2.618... Hz at the host rate.
    modulatorA.increment = oversamplingFactor * n * goldenRatio;
    modulatorB.increment = modulatorA.increment * goldenRatio;
    modulatorA.smoothing = fastExp2 (onePoleExponent * n * goldenRatio);
    modulatorB.smoothing = fastExp2 (onePoleExponent * n * goldenRatio * goldenRatio);
}

// Recomputes the rates only: delay contents, filter states and modulator phases survive. Silencing
// the tail is the work of clearDelayMemory.
void CrossFDNReverb::reset()
{
    sampleRateChanged();
}

void CrossFDNReverb::advance (Modulator& modulator, double skew, double amplitude) noexcept
{
    // Dividing by the step makes amplitude set how fast a delay moves, not how far, so the slower
    // modulator swings wider for the same pitch shift.
    modulator.depth = amplitude / modulator.increment;
    const auto old = modulator.phase;
    modulator.phase = old + modulator.increment - (old > 1.0 - modulator.increment ? 2.0 : 0.0);

    // A triangle bent towards a ramp by the skew c, read at four phases a quarter cycle apart.
    const auto shape = [skew] (double x) { return x >= -skew ? (x + skew) / (1.0 + skew) : (x + skew) / (skew - 1.0); };
    // The shape falls from 1 at phase -1 to 0 at -skew and climbs back to 1 at phase 1, so it is
    // continuous where the phase wraps and only lengthens a delay.
    const auto phi = modulator.phase;
    modulator.shaped = { shape (phi), shape (phi + 0.5 - (phi > 0.5 ? 2.0 : 0.0)),
                         shape (phi + 1.0 - (phi > 0.0 ? 2.0 : 0.0)), shape (phi + 1.5 - (phi > -0.5 ? 2.0 : 0.0)) };
}

void CrossFDNReverb::updateCoefficients()
{
    const auto a = *diffusion;
    sizeScale = 10.0 / *size;
    diffuserScale = sizeScale * a * 0.5;
    allpass = -0.25 * a - 0.25;
    outputGain = 1.0 / (*decay + 1.0);
    // Damping 0 leaves the factor at 1, a nominal 22050 Hz; damping 1 gives 2^-4, about 1378 Hz.
    dampingFactor = exp2Table (std::clamp (-4.0 * *damping, -10.0, 10.0));

    const auto c = *detune;
    const auto m = c * c * 0.012 + 1.0;
    // Skew and amplitude are chosen so that a falling delay shortens by m - 1 samples per sample
    // and a rising one grows by 1 - 1/m, which reads the line at speeds m and 1/m. Full detune
    // gives m = 1.012, so speeds of 1.012 and about 0.988.
    const auto skew = (m - 1.0) / (m + 1.0);
    const auto amplitude = (1.0 - skew) * (m - 1.0);
    advance (modulatorA, skew, amplitude);
    advance (modulatorB, skew, amplitude);
}

double CrossFDNReverb::process()
{
    const auto d = fastExp2 (dampingFrequency * dampingFactor * onePoleExponent);
    const auto d2 = fastExp2 (highpassFrequency * highpassFactor * onePoleExponent);
    const auto g = allpass;
    // The 27 factors are laid out as three diffusers, eight first, eight outer and eight inner
    // delays; the offsets 3, 11 and 19 below rely on that order.
    const auto& factors = *delayFactors;

    for (size_t k = 0; k < 4; ++k)
    {
        modulationValues[k] =
            (1.0 - modulatorA.smoothing) * modulatorA.shaped[k] + modulatorA.smoothing * modulationValues[k];
        modulationValues[k + 4] =
            (1.0 - modulatorB.smoothing) * modulatorB.shaped[k] + modulatorB.smoothing * modulationValues[k + 4];
    }

    auto x = *input;
    for (size_t i = 0; i < diffusers.size(); ++i)
    {
        auto& diffuser = diffusers[i];
        // What enters a line depends on what leaves it, so the new value waits in pending and is
        // written at the start of the next sample.
        diffuser.line.write (diffuser.pending);
        const auto e = diffuser.line.read (factors[i] * diffuserScale, diffuser.weights);
        const auto lp = e * (1.0 - d) + d * diffuserStates[i];
        diffuserStates[i] = lp;
        const auto w = x - lp * g;
        diffuser.pending = w;
        x = w * g + lp;
    }
    const auto diffused = x;

    for (size_t i = 0; i < (size_t) lineCount; ++i)
    {
        auto& first = firstLines[i];
        first.line.write (first.pending);
        const auto a = first.line.read (factors[3 + i] * sizeScale, first.weights);
        const auto lpA = a * (1.0 - d) + d * firstStates[i];
        firstStates[i] = lpA;
        const auto u = feedback[i] + diffused - g * lpA;
        first.pending = u;

        auto& outer = outerLines[i];
        outer.line.write (outer.pending);
        const auto b = outer.line.read (factors[11 + i] * sizeScale, outer.weights);
        const auto lpB = b * (1.0 - d) + d * outerStates[i];
        outerStates[i] = lpB;

        const auto depth = i < 4 ? modulatorA.depth : modulatorB.depth;
        auto& inner = innerLines[i];
        inner.line.write (inner.pending);
        // The inner delay moves with the modulation, so it is read without the held weights that
        // the first and outer lines use.
        const auto c = inner.line.read (factors[19 + i] * sizeScale + modulationValues[i] * depth);
        const auto v = lpB - g * c;
        inner.pending = v;
        const auto p2 = v * g + c;

        // The bracket is the output of the first all-pass. It enters the outer all-pass, whose
        // delayed signal lpB has already run through the inner one to become p2.
        const auto t = (u * g + lpA) - g * p2;
        outer.pending = t;
        lineOutputs[i] = t * g + p2;
    }

    // The left network runs first: it hears the right one's line 4 of the previous sample.
    const auto& y = lineOutputs;
    exchange = y[4];
    const auto x4 = *partnerExchange;

    const auto lowpass = [d, this] (size_t k, double u)
    {
        lowpassStates[k] = u * (1.0 - d) + d * lowpassStates[k];
        return lowpassStates[k];
    };
    const auto highpass = [d2, this] (size_t k, double u)
    {
        highpassStates[k] = d2 * highpassStates[k] + (1.0 - d2) * u;
        return u - highpassStates[k];
    };

    // Each row sums four lines with one sign flipped. The rows are orthogonal with length 2, so a
    // gain of 0.5 would keep the energy unchanged.
    const std::array mixed { lowpass (0, y[5] - x4 + y[6] + y[7]),   highpass (0, x4 - y[5] + y[6] + y[7]),
                             lowpass (1, x4 + y[5] - y[6] + y[7]),   highpass (1, x4 + y[5] + y[6] - y[7]),
                             lowpass (2, y[1] - y[0] + y[2] + y[3]), highpass (2, y[0] - y[1] + y[2] + y[3]),
                             lowpass (3, y[0] + y[1] - y[2] + y[3]), highpass (3, y[0] + y[1] + y[2] - y[3]) };

    const auto r = 1.0 - *decay;
    // Decay 0 gives no feedback and decay 0.5 gives about 0.375. Decay 1 gives 0.5005, a hair
    // above the lossless 0.5, which leaves it to the soft clip to hold the level.
    const auto feedbackGain = (1.0 - r * r) * 0.5005;
    for (size_t k = 0; k < mixed.size(); ++k)
        feedback[k] = filtersteps::septicSoftClip (mixed[k] * feedbackGain);

    double sum = 0.0;
    for (auto value : y)
        sum += value;

    const auto out = (0.5 * sum - diffused) * outputGain * 0.5;
    *output = out;
    return out;
}

void CrossFDNReverb::clearState() noexcept
{
    exchange = 0.0;
    for (auto* delays : { &firstLines, &outerLines, &innerLines })
        for (auto& delay : *delays)
            delay.pending = 0.0;
    for (auto& diffuser : diffusers)
        diffuser.pending = 0.0;

    diffuserStates = {};
    firstStates = {};
    outerStates = {};
    lowpassStates = {};
    highpassStates = {};
    modulationValues = {};
    lineOutputs = {};
    feedback = {};
}

void CrossFDNReverb::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    // The modulation phases run on.
    seatDelayLines();
    // The pending values must go too, or the next process call would write a sample of the old
    // tail into the emptied lines.
    clearState();
}

void CrossFDNReverb::attachDelayPool (DelayMemoryPool* pool)
{
    for (auto& diffuser : diffusers)
        diffuser.line.setPool (pool);
    for (auto* delays : { &firstLines, &outerLines, &innerLines })
        for (auto& delay : *delays)
            delay.line.setPool (pool);
}

void CrossFDNReverb::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    // Room for one and a half seconds per line whatever its factor, 72000 samples at 48 kHz and
    // factor 1.
    const auto samples = static_cast<int> (factor * rate * 1.5);
    for (auto& diffuser : diffusers)
        diffuser.line.setLength (samples);
    for (auto* delays : { &firstLines, &outerLines, &innerLines })
        for (auto& delay : *delays)
            delay.line.setLength (samples);
}

void CrossFDNReverb::seatDelayLines()
{
    for (auto& diffuser : diffusers)
        diffuser.line.seat();
    for (auto* delays : { &firstLines, &outerLines, &innerLines })
        for (auto& delay : *delays)
            delay.line.seat();
}
