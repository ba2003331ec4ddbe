#include "dsp/blocks/evil/EvilOnePoleStages.h"

void SallenKeyOnePolePair::setCoefficients() noexcept
{
    g = prewarp (*cutoff);
    p = 2.0 * *feedback;
    a = 1.0 / (1.0 + g);
    b = 1.0 / (g * g + 2.0 * g + 1.0);
    n = 1.0 / (1.0 - p * g * b);
}

void SallenKeyOnePolePair::reset()
{
    s1 = s2 = 0.0;
}

//==============================================================================
void Evil6ZFSK1PLP::updateCoefficients()
{
    setCoefficients();
    saturation.setCutoff (*cutoff);
}

double Evil6ZFSK1PLP::process()
{
    const auto u = (*input - p * s2 * a + p * s1 * b) * n;
    const auto d1 = g * (u - s1) * a;
    const auto y1 = saturation (s1 + d1);
    s1 = y1 + d1;
    const auto h = (y1 - s2) * a;
    const auto d2 = g * h;
    s2 = saturation (s2 + d2) + d2;
    *output = h;
    return y1;
}

//==============================================================================
void Evil6ZFSK1PHP::updateCoefficients()
{
    setCoefficients();
    saturation.setCutoff (*cutoff);
}

double Evil6ZFSK1PHP::process()
{
    const auto h1 = ((*input + p * s2 * a - p * g * s1 * b) * n - s1) * a;
    const auto d1 = g * h1;
    s1 = saturation (s1 + d1) + d1;
    const auto d2 = g * (h1 - (s2 + d1) * a);
    const auto y2 = saturation (s2 + d2);
    s2 = y2 + d2;
    *output = y2;
    return h1;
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
    s1 += 2.0 * d1;
    const auto h = (y1 - s2) * a;
    s2 += 2.0 * g * h;
    *output = h;
    return y1;
}
