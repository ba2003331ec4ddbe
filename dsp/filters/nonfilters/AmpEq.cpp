/*
 * Models an amplifier and its cabinet: drive, envelope compression, a shaper, three tone bands in
 * series, a second shaper, a row of second-order cabinet sections, then a chain of all-pass delays
 * blended in by the mic control. updateCoefficients rebuilds the tone bands and sections only when
 * their controls or a stale flag demand it, and swaps models behind a fade. process and
 * processPair share the same states, so they can alternate. Inputs must be bound before either the
 * coefficients or the audio are computed.
 */
#include "dsp/filters/nonfilters/AmpEq.h"

#include "dsp/blocks/Shapers.h"

namespace
{
constexpr double sqrt2 = 1.4142135623730951;

double shape (CabinetModel::Shaper shaper, double x) noexcept
{
    using Shaper = CabinetModel::Shaper;
    switch (shaper)
    {
        case Shaper::rationalClip: return rationalClip (x);
        case Shaper::cubicSoftClip: return cubicSoftClip (x);
        case Shaper::quinticSoftClip: return quinticSoftClip (x);
        case Shaper::asymmetricCubicClip: return asymmetricCubicClip (x);
        case Shaper::rationalSoftClip: return rationalSoftClip (x);
    }
    // A value outside the enumeration passes the signal unchanged.
    return x;
}
} // namespace

AmpEq::AmpEq()
{
    // The signal enters band 1; band 1 feeds band 2, band 2 feeds band 3.
    for (size_t i = 0; i < toneBands.size(); ++i)
    {
        auto& band = toneBands[i];
        // Each band reads the output member of the one before it, so the bands must be processed
        // in index order. The wiring points into this object and holds only while it stays in
        // place.
        const auto* bandInput = i == 0 ? &toneInput : &toneOutputs[i - 1];
        band.filter.wiring = { bandInput, &toneOutputs[i], &band.frequency, &band.gain, &band.damping };
        addChild (&band.filter);
    }

    loadModel (0);
}

void AmpEq::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    size = wiring.cutoff;
    cabinate = wiring.resonance;
    model = wiring.a;
    mic = wiring.b;
    gainAmount = wiring.c;
    tone = wiring.d;
}

// Copies only the section types and their raw values. The coefficients remain those of the
// previous model until updateCoefficients sees the stale flag, and the filter states are left to
// the caller. The index must be a valid entry of cabinetModels.
void AmpEq::loadModel (int index) noexcept
{
    const auto& source = cabinetModels[(size_t) index];
    for (size_t i = 0; i < sections.size(); ++i)
    {
        sections[i].type = source.sectionTypes[i];
        sections[i].triple = source.sections[i];
    }
    sectionsStale = true;
}

void AmpEq::clearFilterStates() noexcept
{
    for (auto& section : sections)
        section.s1 = section.s2 = 0.0;

    for (auto& band : toneBands)
        band.filter.reset();
}

void AmpEq::sampleRateChanged()
{
    const auto oversampledRate = oversamplingFactor * sampleRate;
    // Each factor leaves exp(-3), about 5 percent, of a difference after its time: 2 ms for attack
    // and 100 ms for release, counted in oversampled samples.
    attack = std::exp (-3.0 / (oversampledRate * 0.002));
    release = std::exp (-3.0 / (oversampledRate * 0.1));
    // Section frequencies are normalised for a rate of 44100 Hz. At 88200 Hz with 4 times
    // oversampling the scale is 0.5 * 0.25 = 0.125, which keeps them at the same pitch.
    frequencyScale = (44100.0 / sampleRate) * (1.0 / oversamplingFactor);
    modelFade.setStep (80.0 * inverseSampleRate);
    // The cached coefficients depend on the rate, so they must be rebuilt even if no control
    // moves.
    toneBandsStale = sectionsStale = true;
}

void AmpEq::reset()
{
    clearFilterStates();
    loadModel (0);
    // Both are set to the model just loaded, so no swap is pending. If the control asks for
    // another model, the next updateCoefficients starts the fade.
    currentModel = requestedModel = 0;
    modelFade.settle();
    modelFade.setStep (80.0 * inverseSampleRate);
}

void AmpEq::attachDelayPool (DelayMemoryPool* pool)
{
    for (auto& line : micLines)
        line.setPool (pool);
}

// The microphone delays must fit within this second, whatever the model.
void AmpEq::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    // One second at the oversampled rate.
    for (auto& line : micLines)
        line.setLength (static_cast<int> (factor * rate));
}

void AmpEq::seatDelayLines()
{
    for (auto& line : micLines)
        line.seat();

    clearFilterStates();
}

void AmpEq::updateCoefficients()
{
    const auto& current = cabinetModels[(size_t) currentModel];
    const auto gainControl = *gainAmount;

    shaperMix = (1.0 - gainControl) * current.mixAtGain0 + gainControl * current.mixAtGain1;
    // Rounds the control to the nearest of the indices 0 to 9: 0.3 gives 3.2 and so model 3.
    requestedModel = static_cast<int> (*model * 9.0 + 0.5);

    // The comparison is on the bit pattern, so any change of the control counts, however small,
    // and an unchanged value costs no work.
    if (toneBandsStale || bitsOf (*tone) != formedTone)
        updateToneBands();

    // The cube keeps the lower half of the control gentle: 1 at zero, 5 at half and 33 at full
    // gain.
    drive = 32.0 * gainControl * gainControl * gainControl + 1.0;

    // Splits the control at its middle: rMinus rises from 0 to 1 over the lower half, then rPlus
    // rises from 0 to 1 over the upper half.
    const auto r = 2.0 * *cabinate - 1.0;
    const auto rPlus = std::max (r, 0.0);
    const auto rMinus = std::min (r, 0.0) + 1.0;
    // The numerator is 1 at the lowest setting, gainAtHalfCabinate in the middle and
    // gainAtFullCabinate at the top. The divisor reaches 3 at full gain and takes back part of the
    // drive.
    outputGain = ((current.gainAtFullCabinate - current.gainAtHalfCabinate) * rPlus
                  + (current.gainAtHalfCabinate - 1.0) * rMinus + 1.0)
                 / (2.0 * gainControl + 1.0);

    // The old model keeps sounding until the fade reports that the swap may happen. The states are
    // cleared because they belong to the old sections, and loadModel marks the sections stale, so
    // the test below rebuilds them in this same call.
    if (modelFade.advance (requestedModel != currentModel))
    {
        currentModel = requestedModel;
        loadModel (currentModel);
        clearFilterStates();
    }

    if (sectionsStale || bitsOf (*size) != formedSize || bitsOf (*cabinate) != formedCabinate)
        updateSections (rPlus, rMinus);
}

void AmpEq::updateToneBands() noexcept
{
    formedTone = bitsOf (*tone);
    toneBandsStale = false;

    // Tone: six points over TONE -1 to 1 (the last repeats the fifth).
    const auto t = 2.0 * (*tone + 1.0);
    const auto n = static_cast<size_t> (t);
    const auto f = t - static_cast<double> (n);
    const auto& lower = cabinetTonePoints[n];
    const auto& upper = cabinetTonePoints[std::min (n + 1, cabinetTonePoints.size() - 1)];
    const auto toneValue = [&] (size_t i) { return (1.0 - f) * lower[i] + f * upper[i]; };

    // Points list band 1, band 3, band 2. A band above the oversampled Nyquist frequency sits at it.
    static constexpr std::array<size_t, 3> pointOffsets { 0, 6, 3 };
    for (size_t i = 0; i < toneBands.size(); ++i)
    {
        auto& band = toneBands[i];
        const auto offset = pointOffsets[i];
        band.frequency = std::min (toneValue (offset) * normalisingConstant, 1.0);
        // Each group of three values in a point is frequency, damping and gain, in that order.
        band.damping = toneValue (offset + 1);
        band.gain = toneValue (offset + 2);
    }

    // The filters read these values through their wiring, so they have to be set first.
    for (auto& band : toneBands)
        band.filter.updateCoefficients();
}

void AmpEq::updateSections (double rPlus, double rMinus) noexcept
{
    formedSize = bitsOf (*size);
    formedCabinate = bitsOf (*cabinate);
    sectionsStale = false;

    const auto& active = cabinetModels[(size_t) currentModel];
    // SIZE moves all sections together by up to five octaves per unit; 0.2 doubles every frequency
    // and 0 leaves them alone.
    const auto sizeScale = std::pow (2.0, 5.0 * *size);
    for (auto& section : sections)
    {
        const auto [frequency, q, sectionGain] = section.triple;
        const auto g = prewarp (std::clamp (sizeScale * frequencyScale * frequency, 0.0, 1.0));
        section.g = g;

        // Fades the section's gain in from 1. With a gain of 2, an rMinus of 0.5 gives 1.5; at 0
        // gamma is 1, and all three section types then pass the signal unchanged.
        auto gamma = rMinus * sectionGain + 1.0 - rMinus;
        // The upper half of the control exaggerates the curve: with a deepening of 0.2 at full
        // setting, a gain of 0.5 becomes 0.4 and a gain of 2 becomes 2.5.
        if (gamma <= 1.0)
            gamma *= 1.0 - rPlus * active.cutDeepening;
        else
            gamma /= 1.0 - rPlus * active.boostDeepening;

        switch (section.type)
        {
            case CabinetModel::SectionType::bell:
            {
                // The gain at the centre is m1 / d, which is gamma in both cases. Widening d for a
                // cut and m1 for a boost makes a cut the exact inverse of the boost by the
                // reciprocal gain.
                const auto d = gamma < 1.0 ? q / gamma : q;
                section.m1 = gamma < 1.0 ? q : gamma * q;
                section.k = d + g;
                section.h = 1.0 / (g * g + 1.0 + d * g);
                break;
            }
            case CabinetModel::SectionType::highShelf:
            {
                // With q at 0 the damping is the square root of 2; a higher q lowers it and makes
                // the corner more resonant.
                const auto d = (1.0 - q) * sqrt2;
                // A boost scales the denominator and a cut the numerator. Either way the gain at
                // high frequencies is gamma squared, so 0.5 ends at 0.25, and the gain at DC stays
                // 1.
                const auto c = gamma >= 1.0 ? 1.0 / gamma : 1.0;
                const auto shelfGain = gamma >= 1.0 ? 1.0 : gamma;
                section.m1 = d * shelfGain;
                section.m2 = shelfGain * shelfGain;
                section.k = d * c + g;
                section.h = 1.0 / (g * g + c * c + d * c * g);
                break;
            }
            case CabinetModel::SectionType::lowShelf:
            {
                const auto d = (1.0 - q) * sqrt2;
                const auto c = gamma >= 1.0 ? 1.0 / gamma : 1.0;
                const auto shelfGain = gamma >= 1.0 ? 1.0 : gamma;
                // Mirror image of the high shelf: c now weighs the low-pass term, so the gain at
                // DC is gamma squared and high frequencies keep a gain of 1.
                section.c = c * c;
                section.k = (g * c + d) * c;
                section.m1 = shelfGain * shelfGain;
                section.m2 = d * shelfGain;
                section.h = 1.0 / (g * g * c * c + 1.0 + g * c * d);
                break;
            }
        }

        using Type = CabinetModel::SectionType;
        const auto type = section.type;
        // Brings the three types to one form, so that the audio loop needs no branch. Weights a
        // type does not set are chosen here as 1 or taken from m1, so leftovers in c and m2 from
        // an earlier type are not used.
        section.lowFactor = type == Type::lowShelf ? section.c : 1.0;
        section.lowWeight = type == Type::lowShelf ? section.m1 : 1.0;
        section.bandWeight = type == Type::lowShelf ? section.m2 : section.m1;
        section.highWeight = type == Type::highShelf ? section.m2 : 1.0;
        // The part of the output that follows the current input directly, with both states at
        // zero.
        section.slope = section.h * (section.lowWeight * g * g + section.bandWeight * g + section.highWeight);
    }
}

double AmpEq::process()
{
    const auto& active = cabinetModels[(size_t) currentModel];

    const auto x = *input * drive * 1.2;

    // Compression: divide by an envelope that never falls below 1.
    const auto p = std::max (1.0, std::abs (x));
    // Moves towards p, with the slow factor when the level falls and the fast one when it rises. A
    // steady |x| of 4 brings the envelope to 4 and u to 1, while levels below 1 pass uncompressed
    // once the envelope has settled.
    envelope = (envelope - p) * (p < envelope ? release : attack) + p;
    const auto u = x / envelope;

    // The factor undoes the 1.2 applied to the input above.
    toneInput = shape (active.inputShaper, u * shaperMix + x * (1.0 - shaperMix)) * 0.83333333333;
    for (auto& band : toneBands)
        band.filter.process();

    auto z = shape (active.outputShaper, toneOutputs.back());

    for (auto& section : sections)
    {
        // Linear in z: the output is slope z plus what the states contribute, and the states follow.
        const auto g = section.g;
        // The high-pass value for zero input. Everything taken from the states must be read before
        // they are overwritten below.
        const auto fromStates = -(section.lowFactor * section.s2 + section.k * section.s1) * section.h;
        const auto bandFromStates = section.s1 + g * fromStates;
        const auto lowFromStates = section.s2 + g * bandFromStates;
        const auto out = section.slope * z
                         + (section.lowWeight * lowFromStates + section.bandWeight * bandFromStates
                            + section.highWeight * fromStates);

        // Adds the input's share back to get the actual high-pass, band-pass and low-pass values,
        // from which the trapezoidal states advance.
        const auto hp = z * section.h + fromStates;
        const auto bp = section.s1 + g * hp;
        section.s1 = bp + g * hp;
        const auto lp = section.s2 + g * bp;
        section.s2 = lp + g * bp;
        z = out;
    }

    const auto fade = modelFade.getGain();
    const auto y = z * fade * outputGain;

    const auto oversampledRate = sampleRate * oversamplingFactor;
    auto s = y;
    for (size_t j = 0; j < micLines.size(); ++j)
    {
        auto& line = micLines[j];
        // The delay is in seconds in the model and becomes samples here. The read comes before the
        // write, as the new value depends on what is read.
        const auto e = line.read (active.micDelays[(size_t) delayTimeOffset + j] * oversampledRate);
        // A Schroeder all-pass with coefficient 0.5: at full fade it changes phase but not level.
        // A single 1 comes out as 0.5 at once, then as 0.75 one delay later.
        const auto f = (s - e) * 0.5;
        // The fade also scales what is stored, so little of the old model is left in the lines
        // when the delay times change.
        line.write ((f + s) * fade);
        s = f + e;
    }

    const auto m = *mic;
    // The all-passed signal differs from y in phase only, so it is the blend of the two that
    // colours the sound.
    const auto out = s * m + (1.0 - m) * y;
    *output = out;
    return out;
}

void AmpEq::processPair (AmpEq& l, AmpEq& r, const PairSubSamples& s) noexcept
{
    // Guards the count - 1 indices below. The local arrays hold 8 sub-samples, which is the most a
    // call may bring.
    if (s.count < 1)
        return;

    const auto count = (size_t) s.count;
    const auto& activeL = cabinetModels[(size_t) l.currentModel];
    const auto& activeR = cabinetModels[(size_t) r.currentModel];
    const auto of = [&l, &r] (double AmpEq::*value) { return StereoDouble::of (l.*value, r.*value); };
    // The two channels may use different models and hence different shapers, so each lane is
    // shaped on its own.
    const auto perLane = [] (StereoDouble x, CabinetModel::Shaper left, CabinetModel::Shaper right)
    { return StereoDouble::of (shape (left, x.left()), shape (right, x.right())); };

    // Drive, compression and the input shaper.
    const auto drive = of (&AmpEq::drive);
    const auto attack = of (&AmpEq::attack);
    const auto release = of (&AmpEq::release);
    const auto shaperMix = of (&AmpEq::shaperMix);
    const auto dryMix = StereoDouble::both (1.0) - shaperMix;
    const auto one = StereoDouble::both (1.0);
    auto envelope = of (&AmpEq::envelope);
    std::array<StereoDouble, 8> signal, x;
    for (size_t j = 0; j < count; ++j)
    {
        x[j] = s.input ((int) j) * drive * StereoDouble::both (1.2);
        const auto p = StereoDouble::greater (x[j].magnitude(), one);
        // The same choice as in process, made per lane: release where p is below the envelope,
        // attack elsewhere.
        envelope = (envelope - p) * StereoDouble::whereLess (p, envelope, release, attack) + p;
        const auto u = x[j] / envelope;
        signal[j] = perLane (u * shaperMix + x[j] * dryMix, activeL.inputShaper, activeR.inputShaper)
                    * StereoDouble::both (0.83333333333);
    }
    l.envelope = envelope.left();
    r.envelope = envelope.right();
    l.toneInput = signal[count - 1].left();
    r.toneInput = signal[count - 1].right();

    // The bands work in place on the signal, one after the other, which replaces the chain through
    // toneOutputs.
    for (size_t i = 0; i < l.toneBands.size(); ++i)
        ZFPeakingEq::processLanes (l.toneBands[i].filter, r.toneBands[i].filter, signal.data(), s.count);

    for (size_t j = 0; j < count; ++j)
        signal[j] = perLane (signal[j], activeL.outputShaper, activeR.outputShaper);

    // The cabinet sections, each over all the sub-samples in turn.
    for (size_t i = 0; i < l.sections.size(); ++i)
    {
        auto& left = l.sections[i];
        auto& right = r.sections[i];
        const auto on = [&left, &right] (double Section::*value)
        { return StereoDouble::of (left.*value, right.*value); };
        const auto g = on (&Section::g);
        const auto h = on (&Section::h);
        const auto k = on (&Section::k);
        const auto lowFactor = on (&Section::lowFactor);
        const auto lowWeight = on (&Section::lowWeight);
        const auto bandWeight = on (&Section::bandWeight);
        const auto highWeight = on (&Section::highWeight);
        const auto slope = on (&Section::slope);
        auto s1 = on (&Section::s1);
        auto s2 = on (&Section::s2);

        for (size_t j = 0; j < count; ++j)
        {
            const auto z = signal[j];
            const auto fromStates = -(lowFactor * s2 + k * s1) * h;
            const auto bandFromStates = s1 + g * fromStates;
            const auto lowFromStates = s2 + g * bandFromStates;
            signal[j] = slope * z + (lowWeight * lowFromStates + bandWeight * bandFromStates + highWeight * fromStates);

            const auto hp = z * h + fromStates;
            const auto bp = s1 + g * hp;
            s1 = bp + g * hp;
            const auto lp = s2 + g * bp;
            s2 = lp + g * bp;
        }

        // The states were held in locals during the loop and must be stored before the next
        // section or call.
        left.s1 = s1.left();
        right.s1 = s1.right();
        left.s2 = s2.left();
        right.s2 = s2.right();
    }

    const auto fade = StereoDouble::of (l.modelFade.getGain(), r.modelFade.getGain());
    const auto outputGain = of (&AmpEq::outputGain);
    std::array<StereoDouble, 8> y;
    for (size_t j = 0; j < count; ++j)
        y[j] = signal[j] * fade * outputGain;

    // The microphone delays, each over all the sub-samples in turn: a line hears only its own writes.
    const auto oversampledRateL = l.sampleRate * l.oversamplingFactor;
    const auto oversampledRateR = r.sampleRate * r.oversamplingFactor;
    const auto half = StereoDouble::both (0.5);
    // The delays work on a copy, since y is still needed for the dry part of the mix.
    signal = y;
    for (size_t i = 0; i < l.micLines.size(); ++i)
    {
        auto& lineL = l.micLines[i];
        auto& lineR = r.micLines[i];
        // Model and rate are fixed during the call, so each delay is prepared once per line.
        const LagrangeDelay delayL { lineL.getMaximumDelay(),
                                     activeL.micDelays[(size_t) l.delayTimeOffset + i] * oversampledRateL };
        const LagrangeDelay delayR { lineR.getMaximumDelay(),
                                     activeR.micDelays[(size_t) r.delayTimeOffset + i] * oversampledRateR };
        // Reads and writes must alternate for each sub-sample, because a delay shorter than the
        // block reads back values written in this loop.
        for (size_t j = 0; j < count; ++j)
        {
            const auto e = StereoDouble::of (lineL.read (delayL), lineR.read (delayR));
            const auto f = (signal[j] - e) * half;
            const auto written = (f + signal[j]) * fade;
            lineL.write (written.left());
            lineR.write (written.right());
            signal[j] = f + e;
        }
    }

    const auto m = StereoDouble::of (*l.mic, *r.mic);
    const auto dry = one - m;
    auto out = StereoDouble::zero();
    for (size_t j = 0; j < count; ++j)
    {
        out = signal[j] * m + dry * y[j];
        s.write ((int) j, out);
    }
    *l.output = out.left();
    *r.output = out.right();
}
