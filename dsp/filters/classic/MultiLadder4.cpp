/*
 * Solves two four-stage ladders per sub-sample, with the feedback worked out from the stored
 * states instead of delayed by a sample. updateCoefficients prepares the factors; process and
 * processPair copy them and the states into a Lanes object, call its step and copy the states
 * back. The same step code serves one channel with double and two with StereoDouble. The low-pass
 * tap also feeds a chain of high-passes for the band-pass, and the result is blended by type, then
 * by pole count.
 */
#include "dsp/filters/classic/MultiLadder4.h"

#include "dsp/blocks/oversampling/StereoDouble.h"

namespace
{
using lanes::constant;
using lanes::Pick;
using lanes::PickLanes;

/** Clamp to +-2.5, then a quintic with zero slope there: Q(+-2.5) = +-2. */
template <typename V>
V ladderClip (V x) noexcept
{
    const auto w = lanes::clamp (x, constant<V> (-2.5), constant<V> (2.5));
    const auto w2 = w * w;
    // At the clamp 0.00512 * 2.5^5 is 0.5, which leaves 2, and the slope 1 - 5 * 0.00512 * 2.5^4
    // is 0, so the curve meets the flat part without a corner.
    return w - constant<V> (0.00512) * w2 * w2 * w;
}

} // namespace

/** What one sub-sample of the ladders reads, for one channel or for both. */
template <typename V, typename P>
struct MultiLadder4::Lanes
{
    V inGain, inputCompensation, strength, limit;
    V normLP, feedbackG, feedbackC1, feedbackC2, feedbackC3, stateWeight, gG;
    V g, G, G2, G3, G4, k, normHP, outDrive, outGain;
    P poles, type;

    std::array<V, 4> low {}, high {}, band {};

    /** One sub-sample: the formulas of `process`, in the same order. */
    V step (V input) noexcept
    {
        const auto x = ladderClip (input * inGain) * inputCompensation;

        // The low-pass loop's latency is its whole cost: the fourth stage's state reaches the first stage of the
        // next sub-sample through the feedback, and each stage waits for the one before. So the feedback takes the
        // fourth state's product last, and a stage's integrator sum s + g (in - (g in + s) G) is formed as
        // (1 - g G) s + g G in, whose product with the state is ready before the input arrives. Both are the same
        // to rounding.
        auto& L = low;
        const auto earlierStates = feedbackC3 * L[0] + feedbackC2 * L[1] + feedbackC1 * L[2];
        // The input that the closed loop would give if the stages were linear: x minus k times the
        // last stage's output, solved for that output. The feedback factors already contain
        // normLP, so just x is scaled by it here.
        auto stageInput = x * normLP - earlierStates - feedbackG * L[3];
        const auto zero = constant<V> (0.0);
        const auto lowerLimit = -limit;
        // The fifth entry stays zero. At four poles the pick has index 3 and fraction 0, and its
        // upper neighbour must still exist.
        std::array<V, 5> lows { zero, zero, zero, zero, zero };
        for (size_t n = 0; n < 4; ++n)
        {
            const auto sum = stateWeight * L[n] + gG * stageInput;
            // The step comes from the unclamped sum and must be taken before the state is
            // overwritten. With no saturation the new state is s + 2 step, the trapezoidal rule.
            const auto step = sum - L[n];
            const auto t = lanes::clamp (sum, lowerLimit, limit);
            lows[n] = t - (strength * t) * (t * t);
            L[n] = lows[n] + step;
            stageInput = lows[n];
        }

        const auto lowpass = poles (lows.data());

        std::array<V, 4> bands {};
        // The band-pass chain starts from the inverted low-pass tap and, unlike the two ladders,
        // has no saturation or feedback.
        auto bandInput = -lowpass;
        for (size_t n = 0; n < 4; ++n)
        {
            // A one-pole high-pass.
            const auto highpass = (bandInput - band[n]) * G;
            band[n] = band[n] + constant<V> (2.0) * g * highpass;
            bands[n] = highpass;
            bandInput = highpass;
        }

        auto& H = high;
        // The state part of the last high-pass output, with its sign turned. Feeding back -k times
        // that output therefore gives a plus sign here, and normHP divides by 1 + k G^4 for the
        // part that depends on the input.
        const auto highFeedback = G * H[3] + G2 * H[2] + G3 * H[1] + G4 * H[0];
        auto highInput = (x + k * highFeedback) * normHP;
        std::array<V, 4> highs {};
        for (size_t n = 0; n < 4; ++n)
        {
            // The output is taken before the state changes. Saturation acts on the state alone, so
            // it reaches the output from the next sub-sample on.
            highs[n] = (highInput - H[n]) * G;
            // A saturating integrator step.
            const auto integratorStep = g * highs[n];
            const auto sum = lanes::clamp (H[n] + integratorStep, lowerLimit, limit);
            const auto shaped = sum - (strength * sum) * (sum * sum);
            H[n] = shaped + integratorStep;
            highInput = highs[n];
        }

        // The band-pass of n poles: the low-pass tap through n one-pole high-passes, with gains 1, 1.5, 2 and 2.4.
        static constexpr std::array bandGains { 1.0, 1.5, 2.0, 2.4 };
        std::array<V, 5> rows { zero, zero, zero, zero, zero };
        // Row n holds the three responses with n + 1 poles. With POLES at 1/3, the low-pass tap
        // has two poles and row 1 takes it after two high-passes, times 1.5.
        for (size_t n = 0; n < 4; ++n)
        {
            const std::array<V, 4> row { lows[n], constant<V> (bandGains[n]) * bands[n], highs[n], zero };
            rows[n] = type (row.data());
        }

        // The clipper bounds the result to 2 outGain: 2 without drive and 0.5 at full drive.
        return ladderClip (poles (rows.data()) * outDrive) * outGain;
    }
};

void MultiLadder4::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    poles = wiring.b;
    driveAmount = wiring.c;
}

void MultiLadder4::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    const auto b = *poles;
    const auto c = *driveAmount;

    // Gives 0 at r = 0, 4 at r = 1, where four equal linear one-poles just start to oscillate, and
    // about 4.36 at r = 1.2.
    k = (2.0 * r / (r + 1.0)) * 4.0;

    const auto typePosition = 2.0 * *type;
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;
    const auto polesPosition = 3.0 * b;
    // POLES 0.5 gives position 1.5: an equal blend of the two-pole and three-pole taps.
    polesIndex = static_cast<int> (polesPosition);
    polesFraction = polesPosition - polesIndex;

    g = prewarp (fc);
    // Makes up part of the level lost to feedback. At r = 1 the linear low-pass passes 1/5 at DC,
    // and the factor 3 brings that to 3/5.
    inputCompensation = 1.0 + k / 2.0;
    G = 1.0 / (1.0 + g);
    gG = g * G;
    G2 = G * G;
    G3 = G2 * G;
    G4 = G3 * G;
    // How strongly the states of stages three, two and one reach the last output; the fourth
    // state's weight is G itself. These must be ready before the feedback factors.
    cLP1 = g * G2;
    cLP2 = g * g * G3;
    cLP3 = g * g * g * G4;
    normLP = 1.0 / (1.0 + k * g * g * g * g * G4);
    feedbackG = k * G * normLP;
    feedbackC1 = k * cLP1 * normLP;
    feedbackC2 = k * cLP2 * normLP;
    feedbackC3 = k * cLP3 * normLP;
    // Mathematically equal to G, since 1 - g / (1 + g) is 1 / (1 + g).
    stateWeight = 1.0 - gG;
    normHP = 1.0 / (1.0 + k * G4);

    // Saturation grows with the cutoff and falls with the pole count; at cutoff 0 there is none and no clamp.
    saturation = (1.0 / (6.9 * b + 0.906) - 0.094) * 36.17717 * fc;
    limit = 1.0 / (0.5 * saturation) + 0.3;

    inGain = 1.0 + 4.0 * c;
    outDrive = 1.0 + 2.0 * c;
    outGain = 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

void MultiLadder4::reset()
{
    lowStates = {};
    highStates = {};
    bandStates = {};
}

double MultiLadder4::process()
{
    // Works on copies of the states, so they have to be stored back after the step.
    Lanes<double, Pick> lanes { inGain,
                                inputCompensation,
                                saturation * 0.148148148148,
                                limit,
                                normLP,
                                feedbackG,
                                feedbackC1,
                                feedbackC2,
                                feedbackC3,
                                stateWeight,
                                gG,
                                g,
                                G,
                                G2,
                                G3,
                                G4,
                                k,
                                normHP,
                                outDrive,
                                outGain,
                                { polesIndex, polesFraction },
                                { typeIndex, typeFraction },
                                lowStates,
                                highStates,
                                bandStates };
    const auto y = lanes.step (*input);
    lowStates = lanes.low;
    highStates = lanes.high;
    bandStates = lanes.band;
    *output = y;
    return y;
}

void MultiLadder4::processPair (MultiLadder4& l, MultiLadder4& r, const PairSubSamples& s) noexcept
{
    // Pairs one member of both channels, left in the first lane.
    const auto both = [&l, &r] (double MultiLadder4::*value) { return StereoDouble::of (l.*value, r.*value); };
    const auto states = [&l, &r] (std::array<double, 4> MultiLadder4::*value)
    {
        std::array<StereoDouble, 4> lanes {};
        for (size_t n = 0; n < 4; ++n)
            lanes[n] = StereoDouble::of ((l.*value)[n], (r.*value)[n]);
        return lanes;
    };

    Lanes<StereoDouble, PickLanes> lanes {
        both (&MultiLadder4::inGain),
        both (&MultiLadder4::inputCompensation),
        StereoDouble::of (l.saturation * 0.148148148148, r.saturation * 0.148148148148),
        both (&MultiLadder4::limit),
        both (&MultiLadder4::normLP),
        both (&MultiLadder4::feedbackG),
        both (&MultiLadder4::feedbackC1),
        both (&MultiLadder4::feedbackC2),
        both (&MultiLadder4::feedbackC3),
        both (&MultiLadder4::stateWeight),
        both (&MultiLadder4::gG),
        both (&MultiLadder4::g),
        both (&MultiLadder4::G),
        both (&MultiLadder4::G2),
        both (&MultiLadder4::G3),
        both (&MultiLadder4::G4),
        both (&MultiLadder4::k),
        both (&MultiLadder4::normHP),
        both (&MultiLadder4::outDrive),
        both (&MultiLadder4::outGain),
        { l.polesIndex, r.polesIndex, both (&MultiLadder4::polesFraction) },
        { l.typeIndex, r.typeIndex, both (&MultiLadder4::typeFraction) },
        states (&MultiLadder4::lowStates),
        states (&MultiLadder4::highStates),
        states (&MultiLadder4::bandStates),
    };

    // Coefficients are loaded once and held for the whole block, while the states carry over from
    // one sub-sample to the next inside lanes.
    auto y = StereoDouble::zero();
    for (int j = 0; j < s.count; ++j)
    {
        y = lanes.step (s.input (j));
        s.write (j, y);
    }

    // With a count of zero this writes the loaded states back unchanged, and the outputs keep
    // their previous values.
    for (size_t n = 0; n < 4; ++n)
    {
        l.lowStates[n] = lanes.low[n].left();
        r.lowStates[n] = lanes.low[n].right();
        l.highStates[n] = lanes.high[n].left();
        r.highStates[n] = lanes.high[n].right();
        l.bandStates[n] = lanes.band[n].left();
        r.bandStates[n] = lanes.band[n].right();
    }
    if (s.count > 0)
    {
        *l.output = y.left();
        *r.output = y.right();
    }
}
