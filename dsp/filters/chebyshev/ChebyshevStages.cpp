/*
 * Runs Chebyshev filter cascades as chains of second-order trapezoidal sections: one variant has
 * ripple set by the resonance and integrators that saturate, the other has fixed sections followed
 * by a linear resonant one. The mode is set first, then updateCoefficients turns cutoff and
 * resonance into section factors, and after that process runs single samples or processLanes runs
 * two stages side by side. Both paths read the same factors and advance the same integrator
 * states, so they can take turns on one stage. The ripple variant draws its coefficients from a
 * table per pole count that its instances share.
 */
#include "dsp/filters/chebyshev/ChebyshevStages.h"
#include "dsp/blocks/zdf/TrapezoidalIntegrators.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr int rippleSteps = 1001;

/** Coefficients of one pole count at each of the 1001 ripple depths: per section the damping d and the
    constant f of s^2 + d s + f, then inv = 1 / (1 - x) and the DC gain (1 - x) f1 f2 ... */
template <int Poles>
struct RippleTable
{
    static constexpr int sectionCount = Poles / 2;

    struct Step
    {
        std::array<double, sectionCount> damping {};
        std::array<double, sectionCount> constant {};
        double inv = 1.0;
        double gain = 1.0;
    };

    std::array<Step, rippleSteps> steps {};

    // Places the poles of a low-pass with its passband edge at 1. The troughs sit at 1 - x of the
    // peaks, so epsilon follows from 1 - x = 1 / sqrt (1 + epsilon^2), and each pole pair lies at
    // -sinh v sin theta +- j cosh v cos theta.
    RippleTable()
    {
        const auto rounded = [] (double v) { return std::round (v * 1.0e10) / 1.0e10; };

        for (int i = 0; i < rippleSteps; ++i)
        {
            // The clamp keeps epsilon above zero and 1 / (1 - x) finite: rows 0 and 1 both hold
            // depth 0.001, rows 999 and 1000 both hold 0.999.
            const auto x = std::clamp (i / 1000.0, 0.001, 0.999);
            const auto epsilon = std::sqrt (1.0 / ((1.0 - x) * (1.0 - x)) - 1.0);
            const auto v = std::asinh (1.0 / epsilon) / Poles;
            auto& step = steps[(size_t) i];
            // With an even pole count DC falls in a trough, so the product starts at 1 - x.
            // Against the 1 / f of each section it leaves 1 - x at DC and 1 at the peaks.
            auto gain = 1.0 - x;

            for (int k = 1; k <= sectionCount; ++k)
            {
                // One angle per conjugate pole pair: for 4 poles, pi/8 and 3 pi/8.
                const auto theta = (2 * k - 1) * std::numbers::pi / (2.0 * Poles);
                const auto sinhV = std::sinh (v), coshV = std::cosh (v);
                const auto sinT = std::sin (theta), cosT = std::cos (theta);
                const auto f = sinhV * sinhV * sinT * sinT + coshV * coshV * cosT * cosT;
                step.damping[(size_t) k - 1] = rounded (2.0 * sinhV * sinT);
                step.constant[(size_t) k - 1] = rounded (f);
                gain *= f;
            }

            step.inv = rounded (1.0 / (1.0 - x));
            step.gain = rounded (gain);
        }
    }

    static const RippleTable& get()
    {
        // A function-local static is built once, on the first call, and other threads that arrive
        // meanwhile wait for it. Later calls only return the reference.
        static const RippleTable table;
        return table;
    }
};

/** The fixed sections (f, d) and the per-section gain of the resonant stages: the 6- and 12-pole ripple rows
    at depth 0.01. */
template <int Poles>
struct FixedSections;

template <>
struct FixedSections<6>
{
    static constexpr std::array constant { 1.140541677, 0.7075289749, 0.274516273 };
    static constexpr std::array damping { 0.2358118344, 0.6442499125, 0.8800617469 };
    // The cube root of 0.99 f1 f2 f3: applied in three sections it multiplies to 0.2193 and leaves
    // a DC level of 0.99. It must change along with the constants.
    static constexpr double gain = 0.6030494042;
};

template <>
struct FixedSections<12>
{
    static constexpr std::array constant { 1.03240103,   0.902991507,  0.6788476389,
                                           0.4200285938, 0.1958847258, 0.06647520323 };
    static constexpr std::array damping { 0.05804417224, 0.1701769023, 0.2707123577,
                                          0.3527992133,  0.4108433855, 0.44088926 };
    // The sixth root here, as six sections apply it.
    static constexpr double gain = 0.3882812782;
};

/** The sections of two cascades of one shape, one lane each. */
struct SectionLanes
{
    // sectionLanes fills these by position, so their order must match its list.
    StereoDouble stateFactor, lowFactor, inverseDenominator, s1, s2;
};

template <typename Section, size_t count>
std::array<SectionLanes, count> sectionLanes (const std::array<Section, count>& left,
                                              const std::array<Section, count>& right) noexcept
{
    std::array<SectionLanes, count> lanes;
    for (size_t k = 0; k < count; ++k)
    {
        const auto& a = left[k];
        const auto& b = right[k];
        lanes[k] = { StereoDouble::of (a.stateFactor, b.stateFactor), StereoDouble::of (a.lowFactor, b.lowFactor),
                     StereoDouble::of (a.inverseDenominator, b.inverseDenominator), StereoDouble::of (a.s1, b.s1),
                     StereoDouble::of (a.s2, b.s2) };
    }
    return lanes;
}

/** Hands the states of the lanes back to their sections. */
template <typename Section, size_t count>
void storeSectionLanes (const std::array<SectionLanes, count>& lanes, std::array<Section, count>& left,
                        std::array<Section, count>& right) noexcept
{
    // Only the states go back, since running the sections never changes their factors.
    for (size_t k = 0; k < count; ++k)
    {
        left[k].s1 = lanes[k].s1.left();
        left[k].s2 = lanes[k].s2.left();
        right[k].s1 = lanes[k].s1.right();
        right[k].s2 = lanes[k].s2.right();
    }
}

/** One saturating section of a stage, for a double or both lanes of a `StereoDouble`: returns its low-pass or,
    where the stage is a high-pass, its high-pass output. */
template <typename Value, typename Section, typename Saturate>
Value runSaturatingSection (Value u, Section& section, Value g, const Saturate& saturate, bool lowpass) noexcept
{
    // Solves the section's feedback in closed form: hp is the value for which cH hp + d bp + cL lp
    // = u, with bp = s1 + g hp and lp = s2 + g bp. The saturation comes after this solve and is
    // not part of the equation.
    const auto hp =
        (u - section.lowFactor * section.s2 - section.stateFactor * section.s1) * section.inverseDenominator;
    const auto bp = saturate (section.s1 + g * hp);
    // The state takes the saturated bp, not the raw sum, so the saturation also acts on later
    // samples and has to come before this line.
    section.s1 = bp + g * hp;
    const auto lp = saturate (section.s2 + g * bp);
    section.s2 = lp + g * bp;
    return lowpass ? lp : hp;
}
} // namespace

template <int Poles>
ZFChebyshevStage<Poles>::ZFChebyshevStage()
{
    // Builds the shared table on the thread that constructs the first stage, never on the audio thread.
    RippleTable<Poles>::get();
}

template <int Poles>
void ZFChebyshevStage<Poles>::updateCoefficients()
{
    // The coefficients hold while the cutoff, the resonance (in every bit) and the mode do.
    const std::array<std::uint64_t, 3> from { std::bit_cast<std::uint64_t> (*wiring.cutoff),
                                              std::bit_cast<std::uint64_t> (*wiring.resonance), (std::uint64_t) mode };
    if (formed && from == formedFrom)
        return;
    formed = true;
    formedFrom = from;

    // Rows i and i + 1 surround the resonance: 0.4567 gives i = 456 and phi = 0.7, so 0.3 of row
    // 456 and 0.7 of row 457. At 1.0, i is 1000 and j stays there, which keeps the index inside
    // the 1001 rows.
    const auto& table = RippleTable<Poles>::get();
    const auto r = std::clamp (*wiring.resonance, 0.0, 1.0);
    const auto i = static_cast<int> (1000.0 * r);
    const auto phi = 1000.0 * r - i;
    const auto j = i == 1000 ? i : i + 1;
    const auto& lower = table.steps[(size_t) i];
    const auto& upper = table.steps[(size_t) j];
    const auto blend = [phi] (double a, double b) { return (1.0 - phi) * a + phi * b; };

    g = prewarp (*wiring.cutoff);
    // Quadratic, stronger as the cutoff a rises: t (1 - a |t| / 4), limited to +-1/a.
    saturation.scale = *wiring.cutoff;
    // With a cutoff of 0.5 the limit is 2, and an input of 2 or more comes out as 2 (1 - 0.5 * 2 /
    // 4) = 1.5.
    saturation.limit = 1.0 / saturation.scale;

    for (size_t k = 0; k < sections.size(); ++k)
    {
        const auto f = blend (lower.constant[k], upper.constant[k]);
        const auto d = blend (lower.damping[k], upper.damping[k]);
        // The low-pass section is 1 / (s^2 + d s + f). The high-pass puts 1 / s for s, which gives
        // s^2 / (f s^2 + d s + 1): f moves to the s^2 term and the same gain product still fits.
        const auto highFactor = mode == StageMode::lowpass ? 1.0 : f;
        const auto lowFactor = mode == StageMode::lowpass ? f : 1.0;
        auto& section = sections[k];
        section.stateFactor = d + g * lowFactor;
        section.lowFactor = lowFactor;
        section.inverseDenominator = 1.0 / (g * g * lowFactor + highFactor + d * g);
    }

    // Midway between the ripple's peak and trough levels at DC.
    const auto inv = blend (lower.inv, upper.inv);
    // At depth 0.5, inv is 2 and the first factor 1.5: the peaks go from 1 to 1.5 and the troughs
    // from 0.5 to 0.75, as long as nothing saturates.
    inputGain = (0.5 * inv + 0.5) * blend (lower.gain, upper.gain);

    // The trough level itself, 0.75 at depth 0.5. Above 8 poles comp keeps its initial 1.0.
    if constexpr (Poles <= 8)
        comp = 0.5 + 0.5 / inv;
}

// Clears the states, leaves the coefficients and falls back to low-pass, so the owner of a
// high-pass stage has to set the mode again before the next updateCoefficients.
template <int Poles>
void ZFChebyshevStage<Poles>::reset()
{
    for (auto& section : sections)
        section.s1 = section.s2 = 0.0;

    mode = StageMode::lowpass;
}

template <int Poles>
double ZFChebyshevStage<Poles>::process()
{
    // The gain goes in ahead of the sections, so it also decides how hard their integrators
    // saturate.
    auto u = *wiring.input * inputGain;

    for (auto& section : sections)
        u = runSaturatingSection (u, section, g, saturation, mode == StageMode::lowpass);

    *wiring.output = u;
    return u;
}

// Takes the mode from the left stage alone, so both must share it, and needs updateCoefficients to
// have run on both. Cutoff and resonance may differ between the lanes.
template <int Poles>
void ZFChebyshevStage<Poles>::processLanes (ZFChebyshevStage& l, ZFChebyshevStage& r, const StereoDouble* in,
                                            StereoDouble* out, int count) noexcept
{
    auto sections = sectionLanes (l.sections, r.sections);

    const auto inputGain = StereoDouble::of (l.inputGain, r.inputGain);
    const auto g = StereoDouble::of (l.g, r.g);
    const auto limit = StereoDouble::of (l.saturation.limit, r.saturation.limit);
    const auto lowerLimit = -limit;
    // The quarter and the scale a of w (1 - a |w| / 4), folded into one factor per lane.
    const auto strength = StereoDouble::both (0.25) * StereoDouble::of (l.saturation.scale, r.saturation.scale);
    const auto one = StereoDouble::both (1.0);
    const auto saturate = [=] (StereoDouble v)
    {
        const auto w = StereoDouble::clamp (v, lowerLimit, limit);
        return w * (one - strength * w.magnitude());
    };
    const auto lowpass = l.mode == StageMode::lowpass;

    for (int j = 0; j < count; ++j)
    {
        auto u = in[j] * inputGain;
        for (auto& section : sections)
            u = runSaturatingSection (u, section, g, saturate, lowpass);
        out[j] = u;
    }

    // Without this the next block would start from the states that this one started from.
    storeSectionLanes (sections, l.sections, r.sections);
}

// The members are defined in this source file, so a pole count used elsewhere needs a line here or
// the program does not link.
template class ZFChebyshevStage<4>;
template class ZFChebyshevStage<6>;
template class ZFChebyshevStage<8>;
template class ZFChebyshevStage<10>;
template class ZFChebyshevStage<12>;

// Sets the polarity with the mode so that hp - lp comes out positive in either passband: -lp times
// -1 below the cutoff, hp times 1 above it. updateCoefficients must follow, because the section
// factors depend on the mode.
template <int Poles>
void ZFChebyshevResonantStage<Poles>::setMode (StageMode newMode) noexcept
{
    mode = newMode;
    sign = newMode == StageMode::lowpass ? -1.0 : 1.0;
}

// Forms the factors anew on every call. The fixed sections follow only the cutoff and the mode;
// the resonance reaches only the last section.
template <int Poles>
void ZFChebyshevResonantStage<Poles>::updateCoefficients()
{
    using Fixed = FixedSections<Poles>;

    g = prewarp (*wiring.cutoff);

    for (size_t k = 0; k < sections.size(); ++k)
    {
        const auto f = Fixed::constant[k];
        const auto d = Fixed::damping[k];
        const auto highFactor = mode == StageMode::lowpass ? 1.0 : f;
        const auto lowFactor = mode == StageMode::lowpass ? f : 1.0;
        auto& section = sections[k];
        section.stateFactor = d + g * lowFactor;
        section.lowFactor = lowFactor;
        section.inverseDenominator = 1.0 / (g * g * lowFactor + highFactor + d * g);
    }

    // Resonance 0 gives k = 2 and a peak 2/k of 1; 0.5 gives k = 1 and a peak of 2. The upper
    // bound keeps k at about 0.0002 or more, so some damping remains.
    const auto k = 2.0 * (1.0 - std::clamp (*wiring.resonance, 0.0, 0.9999));
    // The same solve as for a section with f = 1 and d = k. Sharing g with the cascade puts the
    // peak at its cutoff.
    resonantFactor = g + k;
    resonantInverseDenominator = 1.0 / (1.0 + g * k + g * g);
}

template <int Poles>
void ZFChebyshevResonantStage<Poles>::reset()
{
    for (auto& section : sections)
        section.s1 = section.s2 = 0.0;

    r1 = r2 = 0.0;
    // Goes through setMode because the sign has to change back together with the mode.
    setMode (StageMode::lowpass);
}

template <int Poles>
double ZFChebyshevResonantStage<Poles>::process()
{
    using Fixed = FixedSections<Poles>;

    // Together with the 0.99 of the fixed sections this makes the low-pass level 1.089 at DC.
    auto u = *wiring.input * 1.1;

    for (auto& section : sections)
    {
        // These sections are linear, so a share of the gain in each gives the same output as the
        // whole gain in front, rounding aside.
        u *= Fixed::gain;
        const auto hp =
            (u - section.lowFactor * section.s2 - section.stateFactor * section.s1) * section.inverseDenominator;
        const auto [bp, lp] = integrateTwice (hp, g, section.s1, section.s2);
        u = mode == StageMode::lowpass ? lp : hp;
    }

    // (1 - s^2) / (s^2 + k s + 1): unity away from the cutoff, 2/k at it.
    const auto hp = (u - r2 - resonantFactor * r1) * resonantInverseDenominator;
    const auto [bp, lp] = integrateTwice (hp, g, r1, r2);

    const auto y = (hp - lp) * sign;
    *wiring.output = y;
    return y;
}

template <int Poles>
void ZFChebyshevResonantStage<Poles>::processLanes (ZFChebyshevResonantStage& l, ZFChebyshevResonantStage& r,
                                                    const StereoDouble* in, StereoDouble* out, int count) noexcept
{
    using Fixed = FixedSections<Poles>;

    auto sections = sectionLanes (l.sections, r.sections);

    const auto g = StereoDouble::of (l.g, r.g);
    const auto resonantFactor = StereoDouble::of (l.resonantFactor, r.resonantFactor);
    const auto resonantInverseDenominator =
        StereoDouble::of (l.resonantInverseDenominator, r.resonantInverseDenominator);
    const auto sign = StereoDouble::of (l.sign, r.sign);
    const auto inputGain = StereoDouble::both (1.1);
    const auto sectionGain = StereoDouble::both (Fixed::gain);
    // One mode serves both lanes, while the sign is read per lane.
    const auto lowpass = l.mode == StageMode::lowpass;
    auto r1 = StereoDouble::of (l.r1, r.r1), r2 = StereoDouble::of (l.r2, r.r2);

    for (int j = 0; j < count; ++j)
    {
        auto u = in[j] * inputGain;
        for (auto& section : sections)
        {
            u = u * sectionGain;
            const auto hp =
                (u - section.lowFactor * section.s2 - section.stateFactor * section.s1) * section.inverseDenominator;
            const auto [bp, lp] = integrateTwice (hp, g, section.s1, section.s2);
            u = lowpass ? lp : hp;
        }

        const auto hp = (u - r2 - resonantFactor * r1) * resonantInverseDenominator;
        const auto [bp, lp] = integrateTwice (hp, g, r1, r2);
        out[j] = (hp - lp) * sign;
    }

    storeSectionLanes (sections, l.sections, r.sections);
    // The states of the resonant section are not part of SectionLanes, so they are handed back
    // separately.
    l.r1 = r1.left();
    l.r2 = r2.left();
    r.r1 = r1.right();
    r.r2 = r2.right();
}

// A further pole count also needs its own FixedSections, as the general template is only declared.
template class ZFChebyshevResonantStage<6>;
template class ZFChebyshevResonantStage<12>;
