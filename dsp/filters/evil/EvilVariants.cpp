/*
 * Turns each input sample into a filtered, distorted one in six ways. The first five shape the
 * input, run it through a resonant loop stage, blend that stage's outputs by TYPE and mix in a
 * DRIVE path before a last soft clip; the sixth uses two chains of one-pole pairs, a quantiser and
 * a sine. Stages read members through pointers, so values have to be stored before a stage runs.
 * Coefficients are updated before processing, and in the fourth and fifth they also use modulation
 * left by the previous sample.
 */
#include "dsp/filters/evil/EvilVariants.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/evil/EvilSaturators.h"
#include "dsp/filters/common/FilterSteps.h"

namespace
{
// Keeps the sign and squashes any finite v to between -1 and 1: 1 gives 0.5 and 3 gives 0.75, so a
// gain in front flattens peaks without raising the limit.
double soft (double v) noexcept
{
    return v / (std::abs (v) + 1.0);
}

} // namespace

//==============================================================================
void EvilVariant::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    drive = wiring.c;
    damage = wiring.d;
}

void EvilVariant::setTypeMorph (int taps) noexcept
{
    const auto u = (taps - 1) * *type;
    typeIndex = static_cast<int> (u);
    typeFraction = u - typeIndex;
}

double EvilVariant::morph (double t0, double t1, double t2) const noexcept
{
    // TYPE = 1 gives index 2 with fraction 0, and the sum still reads the entry after it; the
    // repeated tap keeps that read inside the array.
    const std::array taps { t0, t1, t2, t2 };
    return (1.0 - typeFraction) * taps[(size_t) typeIndex] + typeFraction * taps[(size_t) typeIndex + 1];
}

double EvilVariant::morph (double t0, double t1, double t2, double t3) const noexcept
{
    const std::array taps { t0, t1, t2, t3, t3 };
    return (1.0 - typeFraction) * taps[(size_t) typeIndex] + typeFraction * taps[(size_t) typeIndex + 1];
}

//==============================================================================
EvilFilter1::EvilFilter1()
{
    stage.input = &stageInput;
    stage.resonance = &stageResonance;
    stage.shape = &shape;
    addChild (&stage);
    stage.reset();
}

void EvilFilter1::bindInputs (const FilterWiring& wiring)
{
    EvilVariant::bindInputs (wiring);
    stage.cutoff = wiring.cutoff;
    stage.damage = wiring.d;
}

void EvilFilter1::sampleRateChanged()
{
    gA = gainAt (2600.0);
    gB = gainAt (5000.0);
}

void EvilFilter1::reset()
{
    stage.reset();
    sampleRateChanged();
}

void EvilFilter1::updateCoefficients()
{
    const auto r = *resonance;
    // Rises fast, then levels off: 0.5 gives 0.857, 1 gives 1 and 1.2 only 1.029. The stage reads
    // it through stageResonance, so it is stored before the stage updates.
    k = 6.0 * r / (5.0 * r + 1.0);
    stageResonance = k;
    stage.updateCoefficients();
    setTypeMorph (3);
}

double EvilFilter1::process()
{
    const auto dr = *drive;
    // The last factor turns the input down as resonance rises, to a quarter at k = 1.
    stageInput = soft ((dr + 1.0) * *input) * (1.0 - 0.75 * k);
    stage.process();
    const auto lp = *stage.outputs.lowPass, bp = *stage.outputs.bandPass, hp = *stage.outputs.highPass;
    const auto e = morph (lp, bp, hp);

    const auto a = driveLow2.lowPass (driveLow1.lowPass (e + bp, gA), gA);
    const auto G = 7.93725393319 * dr; // sqrt (63) DRIVE
    // Runs from 1 to 64. Dividing by it after soft cancels the gain for quiet signals, while loud
    // ones flatten near 1 / boost; the cube of DRIVE fades the whole path in from silence.
    const auto boost = G * G + 1.0;
    const auto z = soft (a * boost) * dr * dr * dr / boost;
    const auto zd = driveLow4.lowPass (driveLow3.lowPass (z, gB), gB);

    const auto ec = clean2.allPass (clean1.allPass (e, gA), gA);
    const auto w = (1.0 - 0.5 * dr) * ec + 20.0 * zd;
    return 1.5 * soft (w);
}

//==============================================================================
EvilFilter2::EvilFilter2()
{
    stage.input = &stageInput;
    stage.resonance = &stageResonance;
    stage.shape = &shape;
    stage.fourthOutput = &difference;
    addChild (&stage);
    stage.reset();
}

void EvilFilter2::bindInputs (const FilterWiring& wiring)
{
    EvilVariant::bindInputs (wiring);
    stage.cutoff = wiring.cutoff;
    stage.damage = wiring.d;
}

void EvilFilter2::sampleRateChanged()
{
    gC = gainAt (6000.0);
    cap = 7500.0 * normalisingConstant;
}

void EvilFilter2::reset()
{
    stage.reset();
    sampleRateChanged();
}

void EvilFilter2::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    gP = prewarp (fc);
    k = 9.0 * r / (8.0 * r + 1.0);
    stageResonance = k;
    stage.updateCoefficients();
    setTypeMorph (3);
    // This drive low-pass follows three times the cutoff up to the cap, so a low cutoff also
    // darkens the distortion.
    gL = prewarp (std::min (cap, 3.0 * fc));
}

double EvilFilter2::process()
{
    const auto dr = *drive;
    const auto c = std::clamp (*input, -3.0, 3.0);
    // The curve peaks at c = 3 with about 1.5 and would fall again beyond it; the clamp above
    // stops there, so louder input stays at the peak.
    const auto v = c / (0.111111115 * c * c + 1.0) * (1.0 - 0.75 * k);

    const auto [lp1, hp1] = pre1.run (v, gP);
    const auto band = pre2.highPass (lp1, gP);
    stageInput = morph (lp1, band, hp1);

    stage.process();
    const auto lp = *stage.outputs.lowPass, bp = *stage.outputs.bandPass, hp = *stage.outputs.highPass;
    auto e = morph (lp, bp, hp);
    // The stage supplies difference through fourthOutput. h / (h * h + 1) is at most 0.5, at h =
    // 1, so the part added below never exceeds 0.06 in size, however large h gets.
    const auto h = 4.0 * *damage * difference;
    e += 0.06 * 2.0 * h / (h * h + 1.0);

    const auto R = 7.0 * dr * dr + 1.0;
    const auto a = driveLow1.lowPass (0.5 * e + bp, gC);
    const auto b = driveLow2.lowPass (filtersteps::wideCubicSoftClip (R * a), gL);
    const auto z = filtersteps::wideCubicSoftClip (R * b) / R * dr * dr * 1.5;
    const auto zd = driveLow3.lowPass (z, gC);

    const auto ec = clean2.allPass (clean1.allPass (e, gC), gC);
    return cubicSoftClip ((1.0 - 0.5 * dr) * ec + zd);
}

//==============================================================================
EvilFilter3::EvilFilter3()
{
    stage.input = &stageInput;
    stage.resonance = &stageResonance;
    stage.auxiliary = &auxiliary;
    addChild (&stage);
    stage.reset();
    driveHigh1.init();
    driveHigh2.init();
}

void EvilFilter3::bindInputs (const FilterWiring& wiring)
{
    EvilVariant::bindInputs (wiring);
    stage.cutoff = wiring.cutoff;
    stage.damage = wiring.d;
}

void EvilFilter3::sampleRateChanged()
{
    gE = gainAt (5000.0);
}

void EvilFilter3::reset()
{
    stage.reset();
    sampleRateChanged();
}

void EvilFilter3::updateCoefficients()
{
    const auto r = *resonance;
    k = 2.0 * r / (r + 1.0);
    stageResonance = k;
    stage.updateCoefficients();
    setTypeMorph (3);
    gP = prewarp (*cutoff);
}

double EvilFilter3::process()
{
    const auto dr = *drive;
    const auto fc = *cutoff;
    const auto v = quinticSoftClip ((dr + 1.0) * *input);

    const auto [lp1, hp1] = pre1.run (v, gP);
    const auto band = pre2.highPass (lp1, gP);
    stageInput = morph (lp1, band, hp1);
    // The stage reads this as a second input, so it has to be stored before stage.process().
    auxiliary = lp1;

    stage.process();
    const auto lp = *stage.outputs.lowPass, bp = *stage.outputs.bandPass, hp = *stage.outputs.highPass;
    const auto e = morph (lp, bp, hp);

    auto a = driveHigh1.tick (0.5 * e + bp, 0.4412286 * fc);
    a = soft (a * (64.0 * dr * dr + 1.0));
    auto b = driveLow1.lowPass (a, gE);
    // This gain does not simply grow with DRIVE: it is 1 at 0, 2.2 at 0.5, about 2.85 near 0.83
    // and 2.6 at 1, because 1 - 0.8 * dr pulls it back.
    b = cubicSoftClip (b * ((1.0 - 0.8 * dr) * 8.0 * dr * dr + 1.0));
    const auto c = driveHigh2.tick (b, 0.4412286 * fc);
    const auto zd = driveLow2.lowPass (c, gE);

    return quinticSoftClip ((1.0 - 0.8 * dr) * e + 0.4 * dr * zd);
}

//==============================================================================
EvilFilter4::EvilFilter4()
{
    stage.input = &stageInput;
    // Points at a member instead of the wiring's cutoff so that the sub-octave can move the loop;
    // bindInputs leaves this pointer alone.
    stage.cutoff = &effectiveCutoff;
    stage.resonance = &stageResonance;
    stage.shape = &shape;
    addChild (&stage);
    reset();
}

void EvilFilter4::bindInputs (const FilterWiring& wiring)
{
    EvilVariant::bindInputs (wiring);
}

void EvilFilter4::sampleRateChanged()
{
    gS = gainAt (1000.0);
}

void EvilFilter4::reset()
{
    stage.reset();
    sampleRateChanged();
    previousSum = 0.0;
    flipSign = -1.0;
    subLow.state = 0.0;
}

void EvilFilter4::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    // sub comes from the last process call, so the cutoff moves one step behind the audio. The
    // pre- and post-filters stay at the unmodulated fc through gP.
    const auto m = -0.5 * *damage * sub;
    effectiveCutoff = std::min (0.999, evilCutoffFactor (m) * fc);
    gP = prewarp (fc);
    k = 9.0 * r / (8.0 * r + 1.0);
    stageResonance = k;
    stage.updateCoefficients();
    setTypeMorph (3);
}

double EvilFilter4::process()
{
    const auto dr = *drive;
    const auto d = *damage;
    const auto x = *input;

    // The sub-octave: a sign that flips at every upward zero crossing of both channels' sum.
    const auto s = x + *otherInput + std::min (0.0, d) * previousOutput;
    // One flip per upward crossing makes a full cycle of the sign last two cycles of the input, an
    // octave down. A sum of exactly 0 counts as the low side.
    if (s > 0.0 && previousSum <= 0.0)
        flipSign = -flipSign;
    previousSum = s;
    auto q = flipSign;
    // From DAMAGE 0 up, the polarity of the sum is mixed in: over two input cycles q runs 0, 2,
    // -2, 0. Below 0 it stays the plain square 1, 1, -1, -1.
    if (d >= 0.0)
        q += s > 0.0 ? -1.0 : 1.0;
    sub = subLow.lowPass (q, gS);

    const auto v = filtersteps::wideCubicSoftClip (x) * (1.0 - 0.75 * k);
    const auto [lp1, hp1] = pre1.run (v, gP);
    const auto [lp2, band] = pre2.run (lp1, gP);
    const auto hp3 = pre3.highPass (hp1, gP);
    stageInput = morph (lp2, band, hp3);

    stage.process();
    const auto lp = *stage.outputs.lowPass, bp = *stage.outputs.bandPass, hp = *stage.outputs.highPass;
    const auto e = morph (lp, bp, hp);

    const auto E = 48.0 * dr * dr + 1.0;
    const auto a = driveLow1.lowPass (2.0 * bp, gS);
    const auto c = 0.6 * soft (a * E) + 0.4 * filtersteps::wideQuinticSoftClip ((band - bp) * E);
    const auto zd = driveLow2.lowPass (c, gS);
    const auto ec = clean2.allPass (clean1.allPass (e, gS), gS);
    const auto j = (1.0 - 0.5 * dr) * ec + 2.0 * dr * zd;

    const auto [lpPost, hpPost] = post1.run (j, gP);
    const auto bandPost = post2.highPass (lpPost, gP);
    // Kept before the last clip for the next call, where a negative DAMAGE feeds it back into the
    // crossing detector.
    previousOutput = morph (lpPost, bandPost, hpPost);
    return cubicSoftClip (previousOutput);
}

//==============================================================================
EvilFilter5::EvilFilter5()
{
    stage.input = &stageInput;
    stage.cutoff = &effectiveCutoff;
    stage.resonance = &stageResonance;
    addChild (&stage);
    reset();
}

void EvilFilter5::bindInputs (const FilterWiring& wiring)
{
    EvilVariant::bindInputs (wiring);
}

void EvilFilter5::sampleRateChanged()
{
    gH = gainAt (120.0);
    gC = gainAt (6000.0);
    gNPositive = gainAt (6.289999961853027);
    gNNegative = gainAt (2.2300000190734863);
}

void EvilFilter5::reset()
{
    // The second bass low-pass keeps its state.
    noiseA.state = 297263;
    // Fixed seeds repeat the same noise after each reset. A seed of 0 would silence it, since the
    // generator only multiplies.
    noiseB.state = 453241;
    for (auto* onePole : { &noiseLowA, &noiseLowB, &bassLow1, &pre1, &pre2, &postA, &postB, &postC, &driveLow1,
                           &driveLow2, &driveLow3 })
        onePole->state = 0.0;
    noiseCutoff = noiseResonance = 0.0;
    stage.reset();
    sampleRateChanged();
}

void EvilFilter5::updateCoefficients()
{
    const auto d = *damage;
    const auto r = *resonance;
    const auto m = -20.0 * d * noiseCutoff;
    effectiveCutoff = std::min (0.9999, evilCutoffFactor (m) * *cutoff);
    // The noise is added after the resonance curve and can push the sum out of range, hence the
    // clamp. Without noise, a resonance of 1 gives 1.
    stageResonance = std::clamp (20.0 * d * noiseResonance + 4.0 * r / (3.0 * r + 1.0), 0.0, 1.2);
    stage.updateCoefficients();
    gP = prewarp (effectiveCutoff);
    setTypeMorph (3);
}

double EvilFilter5::process()
{
    const auto dr = *drive;
    const auto d = *damage;
    const auto x = *input;

    const auto noiseGain = d >= 0.0 ? gNPositive : gNNegative;
    noiseCutoff = noiseLowA.lowPass (noiseA.next(), noiseGain);
    noiseResonance = noiseLowB.lowPass (noiseB.next(), noiseGain);

    const auto lo = bassLow1.lowPass (x, gH);
    // The bass below about 120 Hz is clipped, then low-passed again to soften the new harmonics,
    // and joins the input ahead of the DRIVE gain of 1 to 5.
    const auto b = bassLow2.lowPass (0.25 * cubicSoftClip (6.0 * lo), gH);
    const auto v = filtersteps::wideCubicSoftClip ((4.0 * dr + 1.0) * (b + x));

    const auto [lp1, hp1] = pre1.run (v, gP);
    const auto band = pre2.highPass (lp1, gP);
    const auto F = morph (lp1, band, hp1);

    // A dead zone of noisy width around zero.
    const auto e = -85.0 * d * noiseResonance;
    // With e = 0.1, F = 0.05 becomes 0.055, which is below e and gives 0, while F = 1 gives 1.1 -
    // 0.1 = 1, so full scale keeps its level. With e = -0.1 both branches overlap near zero and F
    // = 0.05 gives 0.09: quiet parts are raised instead of cut.
    const auto shifted = (e + 1.0) * F;
    stageInput = (1.0 - 0.5 * stageResonance) * (std::max (0.0, shifted - e) + std::min (0.0, shifted + e));

    stage.process();
    const auto lp = *stage.outputs.lowPass, bp = *stage.outputs.bandPass, hp = *stage.outputs.highPass;
    const auto M = morph (lp, bp, hp);

    const auto [lpA, hpA] = postA.run (M, gP);
    const auto [lpB, hpB] = postB.run (lpA, gP);
    const auto hpC = postC.highPass (hpA, gP);
    const auto P = morph (lpB, hpB, hpC);

    const auto R = 32.0 * dr * dr + 1.0;
    const auto a = cubicSoftClip (driveLow1.lowPass (R * hpB, gC)) * 0.3;
    const auto bd = soft (R * driveLow2.lowPass (bp, gC)) * 0.3;
    const auto zd = driveLow3.lowPass ((a + bd) * dr, gC);

    // DRIVE crossfades: at 0 only the post-filtered P is left, at 1 only the drive path.
    return quinticSoftClip ((1.0 - dr) * P + zd);
}

//==============================================================================
EvilFilter6::EvilFilter6()
{
    noise.state = 4322;

    for (size_t i = 0; i < (size_t) chainLength; ++i)
    {
        // The fifth and sixth pairs of each chain resonate; the first four do not.
        const auto* feedback = i >= 4 ? &resonantFeedback : &noFeedback;
        auto& low = lowChain[i];
        auto& high = highChain[i];
        low.input = &lowInputs[i];
        high.input = &highInputs[i];
        low.feedback = high.feedback = feedback;
        low.output = &lowWritten[i];
        high.output = &highWritten[i];
        addChild (&low);
        addChild (&high);
    }
    reset();
}

void EvilFilter6::bindInputs (const FilterWiring& wiring)
{
    EvilVariant::bindInputs (wiring);
    for (size_t i = 0; i < (size_t) chainLength; ++i)
        lowChain[i].cutoff = highChain[i].cutoff = wiring.cutoff;
}

void EvilFilter6::sampleRateChanged()
{
    gN = gainAt (5.0);
    wide = 22000.0 * normalisingConstant;
}

void EvilFilter6::reset()
{
    // The noise and the two output low-passes run on.
    for (auto& stage : lowChain)
        stage.reset();
    for (auto& stage : highChain)
        stage.reset();
}

void EvilFilter6::updateCoefficients()
{
    const auto r = *resonance;
    const auto dr = *drive;
    resonantFeedback = 3.0 * r / (2.0 * r + 1.0);

    for (auto& stage : lowChain)
        stage.updateCoefficients();
    for (auto& stage : highChain)
        stage.updateCoefficients();

    // At DRIVE 1 the level falls to 2^-1.5, about 0.354, and the smoothing corner to 2^-2.5 of 22
    // kHz, about 3.9 kHz. DRIVE in 0 to 1 stays clear of the clamp limits.
    outGain = exp2Table (std::clamp (-1.5 * dr, -10.0, 10.0));
    const auto w = exp2Table (std::clamp (-2.5 * dr, -10.0, 10.0));
    gW = prewarp (std::min (w * wide, 1.0));
    setTypeMorph (4);
}

double EvilFilter6::process()
{
    const auto n = noiseLow.lowPass (noise.next(), gN);

    // Each pair takes what the previous one returns; of the values they write only the last pair's is a tap.
    lowInputs[0] = highInputs[0] = soft (0.5 * *input);
    auto low = 0.0, high = 0.0;
    for (size_t i = 0; i < (size_t) chainLength; ++i)
    {
        low = lowChain[i].process();
        high = highChain[i].process();
        if (i + 1 < (size_t) chainLength)
        {
            lowInputs[i + 1] = low;
            highInputs[i + 1] = high;
        }
    }
    return finish (low, high, lowWritten.back(), highWritten.back(), n);
}

void EvilFilter6::processLanes (EvilFilter6& l, EvilFilter6& r, const std::array<const double*, 2>& in,
                                const std::array<double*, 2>& out, int count) noexcept
{
    if (count < 1)
        return;

    // These buffers hold eight sub-samples, so count must not exceed 8.
    std::array<std::array<double, 8>, 2> noiseValues;
    std::array<StereoDouble, 8> low, high, lowWritten, highWritten;
    for (int j = 0; j < count; ++j)
    {
        noiseValues[0][(size_t) j] = l.noiseLow.lowPass (l.noise.next(), l.gN);
        noiseValues[1][(size_t) j] = r.noiseLow.lowPass (r.noise.next(), r.gN);
        low[(size_t) j] = high[(size_t) j] = StereoDouble::of (soft (0.5 * in[0][j]), soft (0.5 * in[1][j]));
    }
    const auto last = (size_t) count - 1;
    // Leaves the inputs of the last sub-sample in the members, as process would, so the two ways
    // of running can alternate.
    l.lowInputs[0] = l.highInputs[0] = low[last].left();
    r.lowInputs[0] = r.highInputs[0] = low[last].right();

    // Each pair over all the sub-samples in turn: a pair hears only the one before it.
    for (size_t i = 0; i < (size_t) chainLength; ++i)
    {
        // Works in place: low goes in as this pair's input and comes out as the next one's. Each
        // pair overwrites lowWritten, so after the loop it holds the last pair's values, which
        // finish needs.
        Evil6ZFSK1PLP::processLanes (l.lowChain[i], r.lowChain[i], low.data(), lowWritten.data(), count);
        Evil6ZFSK1PHP::processLanes (l.highChain[i], r.highChain[i], high.data(), highWritten.data(), count);
        if (i + 1 < (size_t) chainLength)
        {
            l.lowInputs[i + 1] = low[last].left();
            r.lowInputs[i + 1] = low[last].right();
            l.highInputs[i + 1] = high[last].left();
            r.highInputs[i + 1] = high[last].right();
        }
    }

    for (int j = 0; j < count; ++j)
    {
        const auto k = (size_t) j;
        // finish advances the two smoothers, so sub-samples have to pass through it in order.
        out[0][j] =
            l.finish (low[k].left(), high[k].left(), lowWritten[k].left(), highWritten[k].left(), noiseValues[0][k]);
        out[1][j] = r.finish (low[k].right(), high[k].right(), lowWritten[k].right(), highWritten[k].right(),
                              noiseValues[1][k]);
    }
}

double EvilFilter6::finish (double low, double high, double h6, double y6, double n) noexcept
{
    const auto dr = *drive;
    const auto d = *damage;
    const auto y = soft (morph (low, 2.0 * h6, 2.0 * y6, high));

    const auto o = smooth2.lowPass (smooth1.lowPass (y, gW), gW);

    // A quantiser of C steps per unit, its fraction bent towards the steps (DAMAGE > 0) or stretched (< 0).
    const auto A = std::abs (d);
    const auto B = A * (2.0 - A);
    const auto K = d > 0.0 ? 90.0 : 80.0;
    // The step count falls from 100 without DAMAGE to 10 at 1 and 20 at -1, before the noise,
    // which enters only past 0.9 and reaches 300 * n at either end.
    const auto C = 100.0 - K * B * B + std::max (0.0, A - 0.9) * 3000.0 * n;
    const auto delta = 1.0 / (2.0 * C);
    // Adding half a step before floor rounds to the nearest step: with C = 100, o = 0.123 gives E
    // = 0.12 and F = 0.6, the offset in half steps.
    const auto E = std::floor ((o + delta) * C) / C;
    auto F = 2.0 * C * (o - E);
    // Stays at or below 0.95, so neither division below meets zero.
    const auto bent = 0.95 * B;
    // At DAMAGE 0.5, F = 0.5 shrinks to about 0.22 while -1 and 1 stay put, so neighbouring steps
    // still join. At -0.5 the same F is clamped to 1: a steep ramp with flat ends.
    if (d > 0.0)
        F = (1.0 - bent) * F / (1.0 - std::abs (F) * bent);
    else
        F = std::clamp (F / (1.0 - bent), -1.0, 1.0);

    // At DAMAGE 0, F * delta + E is o again and the quantiser drops out. DRIVE raises the factor
    // on it from 0.5 to 16, which folds loud signals over in the sine.
    return fastSine (0.5 * (31.0 * dr * dr + 1.0) * (F * delta + E)) * outGain;
}
