/*
 * Keeps seven phaser stages of different lengths and runs one at a time. updateCoefficients picks
 * the stage and prepares it, and process scales its output by the gain of the switch, which covers
 * the change of length.
 */
#include "dsp/filters/phasers/MultiPhaser.h"

MultiPhaser::MultiPhaser()
{
    for (auto& stage : stages)
    {
        addChild (&stage);
        stage.reset();
    }
    // The counts are set after the stages' reset, here and in MultiPhaser::reset; keep that order.
    setSectionCounts();
    variants.setStep (80.0 * inverseSampleRate);
}

void MultiPhaser::setSectionCounts() noexcept
{
    for (size_t i = 0; i < stages.size(); ++i)
    {
        const auto inLoop = static_cast<int> (i) + 2;
        stages[i].setSectionCounts (inLoop, 2 * inLoop);
    }
}

void MultiPhaser::bindInputs (const FilterWiring& wiring)
{
    output = wiring.output;
    peaks = wiring.a;

    for (auto& stage : stages)
        stage.wiring = { wiring.input, wiring.output, wiring.cutoff, wiring.resonance, wiring.d, wiring.b };
}

void MultiPhaser::sampleRateChanged()
{
    variants.setStep (80.0 * inverseSampleRate);
}

void MultiPhaser::reset()
{
    // The switch carries on: a reset while switching starts the new cascade from silence.
    for (auto& stage : stages)
        stage.reset();
    setSectionCounts();
}

void MultiPhaser::updateCoefficients()
{
    // PEAKS 0 to 1 selects 2 to 8 sections in the loop.
    requested = static_cast<int> (6.0 * *peaks + 0.5);
    // The stage changes only when the switch reports the moment for it. PEAKS 0.5 requests stage
    // 3, with 5 sections in the loop and 10 in all.
    if (variants.advance (requested != current))
    {
        current = requested;
        reset();
    }

    stages[(size_t) current].updateCoefficients();
}

double MultiPhaser::process()
{
    const auto out = stages[(size_t) current].process() * variants.getGain();
    *output = out;
    return out;
}

void MultiPhaser::processPair (MultiPhaser& l, MultiPhaser& r, const PairSubSamples& s) noexcept
{
    auto& leftStage = l.stages[(size_t) l.current];
    auto& rightStage = r.stages[(size_t) r.current];
    // The lanes share one structure, so both stages must match. A count below 1 also leaves here,
    // since the code below would store its initial zero as the output.
    if (l.current != r.current || ! leftStage.sameShapeAs (rightStage) || s.count < 1)
    {
        runPairOneByOne (l, r, s);
        return;
    }

    // Room for at most eight sub-samples per call.
    std::array<StereoDouble, 8> in, out;
    for (int j = 0; j < s.count; ++j)
        in[(size_t) j] = s.input (j);

    ZFPhaser::processLanes (leftStage, rightStage, in.data(), out.data(), s.count);

    const auto gain = StereoDouble::of (l.variants.getGain(), r.variants.getGain());
    auto y = StereoDouble::zero();
    for (int j = 0; j < s.count; ++j)
    {
        y = out[(size_t) j] * gain;
        s.write (j, y);
    }
    *l.output = y.left();
    *r.output = y.right();
}
