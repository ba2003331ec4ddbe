/*
 * Solves two one-poles in a feedback loop for the current sample, as low-pass, high-pass and
 * linear low-pass forms. An update turns cutoff and feedback into shared coefficients, which the
 * saturating forms skip while both inputs hold still. Processing then finds the loop input from
 * the two states, advances both and yields two outputs. The saturating forms can also run two
 * pairs side by side in stereo lanes: states are loaded once, stepped through the block and stored
 * back, with the same arithmetic as the single-pair versions, so the two have to change together.
 */
#include "dsp/blocks/evil/EvilOnePoleStages.h"

void SallenKeyOnePolePair::setCoefficients() noexcept
{
    g = prewarp (*cutoff);
    p = 2.0 * *feedback;
    a = 1.0 / (1.0 + g);
    b = 1.0 / (g * g + 2.0 * g + 1.0);
    // The product g * b peaks at 1/4, for g = 1, so a feedback below 2 (p below 4) keeps the
    // divisor positive. With g = 1 and feedback 1, n = 1 / (1 - 2 / 4) = 2.
    n = 1.0 / (1.0 - p * g * b);
}

bool SallenKeyOnePolePair::coefficientsHold() noexcept
{
    // Comparing bits lets an unchanged NaN count as held, which == on doubles would not.
    const auto cutoffBits = std::bit_cast<std::uint64_t> (*cutoff);
    const auto feedbackBits = std::bit_cast<std::uint64_t> (*feedback);
    // Without `formed`, a first cutoff and feedback of 0.0 would match the initial zeros and the
    // coefficients would not be formed.
    if (formed && cutoffBits == formedCutoff && feedbackBits == formedFeedback)
        return true;

    // The new values are noted before anything is computed from them, so a caller that gets false
    // has to form its coefficients at once.
    formed = true;
    formedCutoff = cutoffBits;
    formedFeedback = feedbackBits;
    return false;
}

void SallenKeyOnePolePair::reset()
{
    s1 = s2 = 0.0;
}

SallenKeyOnePolePair::Lanes SallenKeyOnePolePair::pairLanes (const SallenKeyOnePolePair& l,
                                                             const SallenKeyOnePolePair& r) noexcept
{
    const auto of = [&l, &r] (double SallenKeyOnePolePair::*value) { return StereoDouble::of (l.*value, r.*value); };
    // Filled by position: this order has to match the members of Lanes, as do the structured
    // bindings in the steps.
    return { of (&SallenKeyOnePolePair::g), of (&SallenKeyOnePolePair::p), of (&SallenKeyOnePolePair::a),
             of (&SallenKeyOnePolePair::b), of (&SallenKeyOnePolePair::n), of (&SallenKeyOnePolePair::s1),
             of (&SallenKeyOnePolePair::s2) };
}

void SallenKeyOnePolePair::keepLanes (const Lanes& lanes, SallenKeyOnePolePair& l, SallenKeyOnePolePair& r,
                                      StereoDouble lastWritten) noexcept
{
    // Only the states go back; a step leaves the coefficients as they were loaded.
    l.s1 = lanes.s1.left();
    r.s1 = lanes.s1.right();
    l.s2 = lanes.s2.left();
    r.s2 = lanes.s2.right();
    *l.output = lastWritten.left();
    *r.output = lastWritten.right();
}

//==============================================================================
void Evil6ZFSK1PLP::updateCoefficients()
{
    // The coefficients hold while the cutoff and the feedback do.
    if (coefficientsHold())
        return;

    setCoefficients();
    saturation.setCutoff (*cutoff);
}

double Evil6ZFSK1PLP::process()
{
    // Solves u = x + p * h, where h is the second pole's high-pass of the first pole's low-pass,
    // with saturation left out.
    const auto u = (*input - p * s2 * a + p * s1 * b) * n;
    const auto d1 = g * (u - s1) * a;
    const auto y1 = saturation (s1 + d1);
    s1 = y1 + d1;
    // Taken from the saturated y1, so h can differ from the value assumed in solving for u.
    const auto h = (y1 - s2) * a;
    const auto d2 = g * h;
    s2 = saturation (s2 + d2) + d2;
    *output = h;
    return y1;
}

namespace
{
/** QuadraticSaturation in each lane. */
struct QuadraticSaturationLanes
{
    StereoDouble limit, lowerLimit, quarterScale;

    StereoDouble operator() (StereoDouble v) const noexcept
    {
        // For a cutoff of 0.5 the scale is 3 and the limit 1/3, where the result is 1/3 * (1 -
        // 0.75 / 3) = 0.25. A scale of 0 has an infinite limit and passes finite values unchanged.
        const auto w = StereoDouble::clamp (v, lowerLimit, limit);
        return w * (StereoDouble::both (1.0) - quarterScale * w.magnitude());
    }
};

QuadraticSaturationLanes lanesOf (const QuadraticSaturation& left, const QuadraticSaturation& right) noexcept
{
    const auto limit = StereoDouble::of (left.limit, right.limit);
    return { limit, StereoDouble::of (-left.limit, -right.limit),
             StereoDouble::of (0.25 * left.scale, 0.25 * right.scale) };
}
} // namespace

template <typename Step>
void SallenKeyOnePolePair::runLanes (SallenKeyOnePolePair& l, SallenKeyOnePolePair& r, StereoDouble* signal,
                                     StereoDouble* written, int count, const Step& step) noexcept
{
    // An empty run has no last written value to hand over, so states and outputs stay untouched.
    if (count < 1)
        return;

    auto lanes = pairLanes (l, r);
    for (int j = 0; j < count; ++j)
        step (lanes, signal[j], written[j]);
    keepLanes (lanes, l, r, written[count - 1]);
}

void Evil6ZFSK1PLP::processLanes (Evil6ZFSK1PLP& l, Evil6ZFSK1PLP& r, StereoDouble* signal, StereoDouble* written,
                                  int count) noexcept
{
    const auto saturation = lanesOf (l.saturation, r.saturation);
    runLanes (l, r, signal, written, count,
              [&saturation] (Lanes& lanes, StereoDouble& x, StereoDouble& second)
              {
                  // Bound by reference, so that the new s1 and s2 carry over to the next
                  // sub-sample.
                  auto& [g, p, a, b, n, s1, s2] = lanes;
                  const auto u = (x - p * s2 * a + p * s1 * b) * n;
                  const auto d1 = g * (u - s1) * a;
                  const auto y1 = saturation (s1 + d1);
                  s1 = y1 + d1;
                  const auto h = (y1 - s2) * a;
                  const auto d2 = g * h;
                  s2 = saturation (s2 + d2) + d2;
                  second = h;
                  // x is input and output in one, so it may be overwritten only after u has been
                  // formed.
                  x = y1;
              });
}

//==============================================================================
void Evil6ZFSK1PHP::updateCoefficients()
{
    if (coefficientsHold())
        return;

    setCoefficients();
    saturation.setCutoff (*cutoff);
}

double Evil6ZFSK1PHP::process()
{
    // Here the loop closes over the second pole's low-pass, u = x + p * y2; the outer factor turns
    // u - s1 into the first pole's high-pass.
    const auto h1 = ((*input + p * s2 * a - p * g * s1 * b) * n - s1) * a;
    const auto d1 = g * h1;
    s1 = saturation (s1 + d1) + d1;
    // Equals g * (h1 - s2) * a, since 1 - g * a = a. For g = 1, h1 = 1 and s2 = 0 both give 0.5.
    const auto d2 = g * (h1 - (s2 + d1) * a);
    const auto y2 = saturation (s2 + d2);
    s2 = y2 + d2;
    *output = y2;
    return h1;
}

void Evil6ZFSK1PHP::processLanes (Evil6ZFSK1PHP& l, Evil6ZFSK1PHP& r, StereoDouble* signal, StereoDouble* written,
                                  int count) noexcept
{
    const auto saturation = lanesOf (l.saturation, r.saturation);
    runLanes (l, r, signal, written, count,
              [&saturation] (Lanes& lanes, StereoDouble& x, StereoDouble& second)
              {
                  auto& [g, p, a, b, n, s1, s2] = lanes;
                  const auto h1 = ((x + p * s2 * a - p * g * s1 * b) * n - s1) * a;
                  const auto d1 = g * h1;
                  s1 = saturation (s1 + d1) + d1;
                  const auto d2 = g * (h1 - (s2 + d1) * a);
                  const auto y2 = saturation (s2 + d2);
                  s2 = y2 + d2;
                  second = y2;
                  x = h1;
              });
}

//==============================================================================
void ZFSallenKey1PoleLPLinear::updateCoefficients()
{
    setCoefficients();
}

double ZFSallenKey1PoleLPLinear::process()
{
    const auto u = (*input - p * s2 * a + p * s1 * b) * n;
    const auto d1 = g * (u - s1) * a;
    const auto y1 = s1 + d1;
    // Without saturation y1 + d1 is s1 + 2 d1, so the state can be advanced directly.
    s1 += 2.0 * d1;
    const auto h = (y1 - s2) * a;
    s2 += 2.0 * g * h;
    *output = h;
    return y1;
}
