/*
 * Runs the input through two comb layers in series and mixes input, first and second layer as x -
 * 2 y0 + y1. updateCoefficients sets the gains and delays and moves to a requested topology only
 * when the fade allows it, while process reads the section counts of the current one. Each layer
 * carries its feedback and nested all-pass values from one call to the next.
 */
#include "dsp/filters/combs/NestedComb.h"

#include "dsp/filters/combs/CombMaths.h"

using namespace combmaths;

NestedComb::NestedComb()
{
    topologyFade.setStep (33.333333333333336 * inverseSampleRate);
}

void NestedComb::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    topology = wiring.a;
    damp = wiring.b;
    symmetry = wiring.c;
    stretch = wiring.d;
}

void NestedComb::sampleRateChanged()
{
    // 30 ms per ramp; the damping corner is 2 F0 / fs_os with F0 = 20 kHz.
    topologyFade.setStep (33.333333333333336 * inverseSampleRate);
    dampingScale = 20000.0 * normalisingConstant;
}

void NestedComb::reset()
{
    topologyFade.settle();
    // Both indices restart at topology 0, so a TYPE that selects another one starts a fade at the
    // next update. The stored all-pass values and the lines are left to clearDelayMemory.
    currentTopology = requestedTopology = 0;
    topologyFade.setStep (33.333333333333336 * inverseSampleRate);
    for (auto& layer : layers)
        layer.feedback = layer.damped = 0.0;
}

void NestedComb::updateCoefficients()
{
    r = *resonance;
    d = dampingCoefficient (dampingScale, -4.0 * *damp);
    // Rounds to the nearest index: TYPE 0.5 gives 10, which is two sections in each layer.
    requestedTopology = static_cast<int> (19.0 * *topology + 0.5);

    // SYMMETRY shares this length between the outer and nested lines. With cutoff 0.01 it is 98
    // samples, and SYMMETRY 0.25 splits it into 73.5 and 24.5.
    const auto e = std::max (0.0, 1.0 / *cutoff - 2.0);
    outerLength = (1.0 - *symmetry) * e;
    nestedLength = *symmetry * e;
    // Stays within 0.9 either way, which keeps the nested all-pass recursion below unity gain.
    s = 0.9 * *stretch;

    // Nothing is cleared on a switch: the fade hides it.
    if (topologyFade.advance (requestedTopology != currentTopology))
        currentTopology = requestedTopology;
}

double NestedComb::runLayer (Layer& layer, int sections, double v) noexcept
{
    const auto y = 0.9 * r * v + layer.feedback;
    layer.lines[0].write (v - r * y);
    auto a = layer.lines[0].read (outerLength, layer.outerWeights);

    // With 0 sections the loop is skipped and the layer is a plain comb.
    for (size_t j = 1; j <= (size_t) sections; ++j)
    {
        auto& z = layer.stored[j - 1];
        // The line takes z from the previous call because the new z depends on this read. Each
        // nested loop is therefore one sample longer than its line.
        layer.lines[j].write (z);
        const auto h = layer.lines[j].read (nestedLength, layer.nestedWeights);
        z = a - s * h;
        a = s * z + h;
    }

    layer.damped = d * layer.damped + (1.0 - d) * a;
    const auto w = std::clamp (layer.damped, -2.5, 2.5);
    // The curve w (1 - (0.2675 w)^4) levels off exactly at the clamp: w = 2.5 gives 2.5 * 0.8 = 2,
    // so the limit adds no corner.
    const auto bent = 0.534992243981138 * 0.5 * w;
    const auto bent2 = bent * bent;
    layer.feedback = w * (1.0 - bent2 * bent2);
    return y;
}

double NestedComb::process()
{
    const auto x = *input;
    const auto [first, second] = sectionCounts[(size_t) currentTopology];
    const auto y0 = runLayer (layers[0], first, x);
    const auto y1 = runLayer (layers[1], second, y0);
    const auto out = 0.5 * topologyFade.getGain() * (x - 2.0 * y0 + y1);
    *output = out;
    return out;
}

void NestedComb::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    for (auto& layer : layers)
    {
        layer.feedback = layer.damped = 0.0;
        layer.stored = {};
    }
    seatDelayLines();
}

void NestedComb::attachDelayPool (DelayMemoryPool* pool)
{
    for (auto& layer : layers)
        for (auto& line : layer.lines)
            line.setPool (pool);
}

void NestedComb::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    // All lines get the same room, since SYMMETRY can put the whole length in either the outer or
    // the nested lines.
    for (auto& layer : layers)
        for (auto& line : layer.lines)
            line.setLength (static_cast<int> (factor * rate * 1.5));
}

void NestedComb::seatDelayLines()
{
    for (auto& layer : layers)
        for (auto& line : layer.lines)
            line.seat();
}
