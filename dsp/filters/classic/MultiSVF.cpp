/*
 * Clips the input, passes it through two state-variable stages in series and finishes with a
 * shaper that treats the low end apart. updateCoefficients and sampleRateChanged set separate
 * groups of factors, and both are needed before processing. process and processPair load factors
 * and states into a Lanes object, run the same step for one or two channels and store the states
 * back. The first stage has fixed damping, and the second carries the resonance.
 */
#include "dsp/filters/classic/MultiSVF.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

void MultiSVF::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    poles = wiring.b;
    driveAmount = wiring.c;
}

void MultiSVF::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;

    g = prewarp (fc);
    saturationBase = 6.0 * fc;
    // The point where the cubic in saturatingIntegrate has zero slope, given a strength of 4/27 of
    // saturationBase. Change one and the other must follow. At cutoff 0.25 the base is 1.5 and the
    // limit about 1.22. At cutoff 0 the limit is infinite and the strength 0, which leaves the
    // integrators linear.
    limit = std::sqrt (1.0 / (saturationBase * 0.444444444444));
    // Damping 2: (1 + g)^2 is 1 + 2g + g^2, two equal real poles with no peak whatever the
    // resonance.
    firstDenominator = (1.0 + g) * (1.0 + g);
    firstStateFactor = g + 2.0;

    // The second stage carries the resonance: damping 2b falls from 2 at r = 0 to 0 at r = 1, below 0 beyond.
    const auto b = 1.0 - 6.0 * r / (5.0 * r + 1.0);
    secondDenominator = 1.0 + 2.0 * b * g + g * g;
    secondStateFactor = 2.0 * b + g;

    const auto typePosition = 4.0 * *type;
    // TYPE 0.5 lands on index 2, the band-pass; TYPE 1 gives index 4 with fraction 0.
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;
    polesBlend = *poles;

    drive = *driveAmount;
    // The square keeps low settings gentle: 8.75 at half drive, 32 at full.
    preGain = 1.0 + 31.0 * drive * drive;
    // Falls from 1 to about 0.23 at half drive and 0.13 at full drive.
    outGain = 1.0 - 0.87 * 7.5 * drive / (6.5 * drive + 1.0);
}

void MultiSVF::sampleRateChanged()
{
    // At the base rate on purpose: at factor N the corner sits at 60 N Hz.
    gDC = prewarp (120.0 * inverseSampleRate);
    GDC = 1.0 / (1.0 + gDC);
}

void MultiSVF::reset()
{
    // Clears states alone; the coefficients stay valid.
    s1 = s2 = s3 = s4 = 0.0;
    sA = sB = 0.0;
}

namespace
{
using lanes::constant;

/** One saturating integrator step: the state moves by `step` through a cubic that saturates at `limit`. */
template <typename V>
V saturatingIntegrate (V& state, V step, V strength, V lowerLimit, V limit) noexcept
{
    // The clamp holds the sum where the cubic peaks, so the returned value stays within 2/3 of
    // limit and never folds back.
    const auto sum = lanes::clamp (state + step, lowerLimit, limit);
    const auto shaped = sum - (strength * sum) * (sum * sum);
    // The unshaped step is added a second time, which without saturation is the trapezoidal update
    // s + 2 step. The caller gets the value before that addition.
    state = shaped + step;
    return shaped;
}

/** Trapezoidal one-pole low-pass. */
template <typename V>
V onePoleLowpass (V x, V& state, V gain, V inverse) noexcept
{
    // Needs inverse = 1 / (1 + gain), which solves the loop without a delay. The returned step +
    // state equals this value up to rounding.
    const auto lowpass = (gain * x + state) * inverse;
    const auto step = gain * (x - lowpass);
    const auto y = step + state;
    state = state + constant<V> (2.0) * step;
    return y;
}

// A seventh-power soft clipper moved off centre, so positive and negative peaks are shaped
// differently. The digits of the first offset cancel the seventh-power term at rest: an input of 0
// gives 0 to within rounding, so silence adds no DC.
template <typename V>
V biasedSoftClip (V x) noexcept
{
    auto y = x - constant<V> (0.250000906467479);
    y = lanes::clamp (y, constant<V> (-1.208332426865855), constant<V> (1.708334239800812));
    const auto a = constant<V> (0.5480535820147318) * y;
    const auto a2 = a * a;
    return y - a2 * a2 * a2 * a + constant<V> (0.25);
}
} // namespace

/** What one sub-sample reads, for one channel or for both. */
template <typename V, typename P>
struct MultiSVF::Lanes
{
    V strength, limit, g, firstDenominator, firstStateFactor, secondDenominator, secondStateFactor;
    V polesBlend, drive, preGain, outGain, gDC, GDC;
    P type;
    V s1, s2, s3, s4, sA, sB;

    /** One sub-sample: the formulas of `process`, in the same order. */
    V step (V input) noexcept
    {
        // This shaper is called with one double at a time, so each lane goes through it
        // separately.
        const auto x = lanes::perLane (input, [] (double v) { return asymmetricSoftClip (v); });
        const auto lowerLimit = -limit;

        // Solved from both states before either integrator moves them; the band-pass must then be
        // integrated before the low-pass that uses it.
        const auto hp = (x - s2 - firstStateFactor * s1) / firstDenominator;
        const auto bp = saturatingIntegrate (s1, g * hp, strength, lowerLimit, limit);
        const auto lp = saturatingIntegrate (s2, g * bp, strength, lowerLimit, limit);

        const auto zero = constant<V> (0.0);
        // The band-pass is doubled because damping 2 leaves it at half level at the cutoff. The
        // final zero is the neighbour read at TYPE 1.
        const std::array<V, 6> firstShapes { lp, lp + hp, constant<V> (2.0) * bp, hp - lp, hp, zero };
        const auto first = type (firstShapes.data());

        // At POLES 0 the second stage hears x directly, giving two poles; at 1 it hears the first
        // stage alone, giving four. The first stage runs either way, so its states stay current
        // while POLES moves.
        const auto secondInput = polesBlend * first + (constant<V> (1.0) - polesBlend) * x;

        const auto hp2 = (secondInput - s4 - secondStateFactor * s3) / secondDenominator;
        const auto bp2 = saturatingIntegrate (s3, g * hp2, strength, lowerLimit, limit);
        const auto lp2 = saturatingIntegrate (s4, g * bp2, strength, lowerLimit, limit);

        // The band-pass is not doubled here, so its peak grows as the damping falls.
        const std::array<V, 6> secondShapes { lp2, lp2 + hp2, bp2, hp2 - lp2, hp2, zero };
        const auto second = type (secondShapes.data());

        // Drive: take the low end out before the shaper and put a shaped low end back after it.
        const auto lowBefore = onePoleLowpass (second, sA, gDC, GDC);
        // At full drive a quarter of the low end enters the shaper. At zero drive nothing is
        // removed and the gain is 1, but the shaper still acts.
        const auto shaped = biasedSoftClip ((second - constant<V> (0.75) * drive * lowBefore) * preGain);
        const auto lowAfter = onePoleLowpass (shaped, sB, gDC, GDC);

        // Adds up to twice the shaped low end back.
        return (shaped + constant<V> (2.0) * drive * lowAfter) * outGain;
    }
};

double MultiSVF::process()
{
    Lanes<double, lanes::Pick> lanes { saturationBase * 0.148148148148,
                                       limit,
                                       g,
                                       firstDenominator,
                                       firstStateFactor,
                                       secondDenominator,
                                       secondStateFactor,
                                       polesBlend,
                                       drive,
                                       preGain,
                                       outGain,
                                       gDC,
                                       GDC,
                                       { typeIndex, typeFraction },
                                       s1,
                                       s2,
                                       s3,
                                       s4,
                                       sA,
                                       sB };
    const auto y = lanes.step (*input);
    s1 = lanes.s1;
    s2 = lanes.s2;
    s3 = lanes.s3;
    s4 = lanes.s4;
    sA = lanes.sA;
    sB = lanes.sB;
    *output = y;
    return y;
}

void MultiSVF::processPair (MultiSVF& l, MultiSVF& r, const PairSubSamples& s) noexcept
{
    // Pairs one member of both channels, left in the first lane.
    const auto both = [&l, &r] (double MultiSVF::*value) { return StereoDouble::of (l.*value, r.*value); };

    Lanes<StereoDouble, lanes::PickLanes> lanes {
        StereoDouble::of (l.saturationBase * 0.148148148148, r.saturationBase * 0.148148148148),
        both (&MultiSVF::limit),
        both (&MultiSVF::g),
        both (&MultiSVF::firstDenominator),
        both (&MultiSVF::firstStateFactor),
        both (&MultiSVF::secondDenominator),
        both (&MultiSVF::secondStateFactor),
        both (&MultiSVF::polesBlend),
        both (&MultiSVF::drive),
        both (&MultiSVF::preGain),
        both (&MultiSVF::outGain),
        both (&MultiSVF::gDC),
        both (&MultiSVF::GDC),
        { l.typeIndex, r.typeIndex, both (&MultiSVF::typeFraction) },
        both (&MultiSVF::s1),
        both (&MultiSVF::s2),
        both (&MultiSVF::s3),
        both (&MultiSVF::s4),
        both (&MultiSVF::sA),
        both (&MultiSVF::sB),
    };

    auto y = StereoDouble::zero();
    // One load of the factors serves the whole block; just the states change between sub-samples.
    for (int j = 0; j < s.count; ++j)
    {
        y = lanes.step (s.input (j));
        s.write (j, y);
    }

    // Each member pointer is matched with its final lanes, and one loop stores both channels. A
    // new state has to be added here as well as in the initialiser.
    for (auto [value, state] : { std::pair { &MultiSVF::s1, lanes.s1 }, std::pair { &MultiSVF::s2, lanes.s2 },
                                 std::pair { &MultiSVF::s3, lanes.s3 }, std::pair { &MultiSVF::s4, lanes.s4 },
                                 std::pair { &MultiSVF::sA, lanes.sA }, std::pair { &MultiSVF::sB, lanes.sB } })
    {
        l.*value = state.left();
        r.*value = state.right();
    }
    if (s.count > 0)
    {
        *l.output = y.left();
        *r.output = y.right();
    }
}
