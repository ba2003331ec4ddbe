/*
 * Soft-clips the driven input, runs it through one of six cascades and clips it again with a level
 * that falls as the drive rises. updateCoefficients picks the cascade and sets the resonance and
 * gains that process and processPair read, so it has to run before them. Just the current cascade
 * is updated and run. The cascades read stageInput, not the slot's input, which is what puts the
 * first clipper ahead of them.
 */
#include "dsp/filters/classic/MultiButterworth.h"

#include "dsp/blocks/StereoShapers.h"
#include "dsp/filters/common/FilterSteps.h"

MultiButterworth::MultiButterworth()
{
    for (auto* stage : stages)
        addChild (stage);

    variants.setStep (80.0 * inverseSampleRate);
}

void MultiButterworth::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    resonance = wiring.resonance;
    poles = wiring.b;
    driveAmount = wiring.c;

    // TYPE reaches the stages directly.
    const FilterWiring stageWiring { &stageInput, wiring.output, wiring.cutoff, &stageResonance, wiring.a };
    // The stages hold the addresses of stageInput and stageResonance, so this object must not move
    // once bound.
    twoPoles.wiring = fourPoles.wiring = sixPoles.wiring = stageWiring;
    eightPoles.wiring = twelvePoles.wiring = sixteenPoles.wiring = stageWiring;
}

void MultiButterworth::sampleRateChanged()
{
    variants.setStep (80.0 * inverseSampleRate);
}

void MultiButterworth::reset()
{
    variants.settle();
    variants.setStep (80.0 * inverseSampleRate);
    // The two-pole cascade runs after a reset until updateCoefficients switches away from it.
    requested = current = 0;

    for (auto* stage : stages)
        stage->reset();
}

void MultiButterworth::updateCoefficients()
{
    const auto r = *resonance;
    // Maps 0 to 0, 0.5 to 0.8, 1 to 1 and 1.2 to about 1.04, so most of the rise comes early.
    stageResonance = 4.0 * r / (3.0 * r + 1.0);

    // POLES 0, 0.2, ..., 1 select 2, 4, 6, 8, 12 and 16 poles.
    requested = static_cast<int> (5.0 * *poles + 0.5);
    // The old cascade keeps running until advance returns true. The stage update has to follow
    // this, so that a newly chosen cascade gets its coefficients before its first sample.
    if (variants.advance (requested != current))
        current = requested;

    stages[(size_t) current]->updateCoefficients();

    const auto c = *driveAmount;
    inGain = 2.0 * c + 1.0;
    outDrive = 5.0 * c + 1.0;
    // At full drive the gains are 3 in, 6 before the second clipper and 0.25 out; at zero drive
    // all are 1.
    outGain = 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

double MultiButterworth::process()
{
    using filtersteps::septicSoftClip;

    stageInput = septicSoftClip (*input * inGain);
    const auto y = stages[(size_t) current]->process();
    const auto out = septicSoftClip (y * variants.getGain() * outDrive) * outGain;
    *output = out;
    return out;
}

namespace
{
template <typename Cascade>
void runCascades (FilterBaseClass& left, FilterBaseClass& right, StereoDouble* signal, int count) noexcept
{
    // The casts are unchecked: both stages must really be of type Cascade.
    Cascade::processLanes (static_cast<Cascade&> (left), static_cast<Cascade&> (right), signal, count);
}
} // namespace

void MultiButterworth::processPair (MultiButterworth& l, MultiButterworth& r, const PairSubSamples& s) noexcept
{
    // Lanes can share a pass only with the same cascade type. The count test also protects the
    // index count - 1 below.
    if (l.current != r.current || s.count < 1)
    {
        runPairOneByOne (l, r, s);
        return;
    }

    const auto inGain = StereoDouble::of (l.inGain, r.inGain);
    // Room for at most 8 sub-samples in a block.
    std::array<StereoDouble, 8> signal;
    for (int j = 0; j < s.count; ++j)
        signal[(size_t) j] = septicSoftClip (s.input (j) * inGain);
    l.stageInput = signal[(size_t) s.count - 1].left();
    r.stageInput = signal[(size_t) s.count - 1].right();

    auto& leftStage = *l.stages[(size_t) l.current];
    auto& rightStage = *r.stages[(size_t) r.current];
    // Case numbers must follow the order of the stages array, because they decide the type cast
    // to.
    switch (l.current)
    {
        case 0: runCascades<ZFButterworth2> (leftStage, rightStage, signal.data(), s.count); break;
        case 1: runCascades<ZFButterworth4> (leftStage, rightStage, signal.data(), s.count); break;
        case 2: runCascades<ZFButterworth6> (leftStage, rightStage, signal.data(), s.count); break;
        case 3: runCascades<ZFButterworth8> (leftStage, rightStage, signal.data(), s.count); break;
        case 4: runCascades<ZFButterworth12> (leftStage, rightStage, signal.data(), s.count); break;
        default: runCascades<ZFButterworth16> (leftStage, rightStage, signal.data(), s.count); break;
    }

    const auto gain = StereoDouble::of (l.variants.getGain(), r.variants.getGain());
    const auto outDrive = StereoDouble::of (l.outDrive, r.outDrive);
    const auto outGain = StereoDouble::of (l.outGain, r.outGain);
    const auto out =
        s.writeEach (signal.data(), [=] (StereoDouble x) { return septicSoftClip (x * gain * outDrive) * outGain; });
    *l.output = out.left();
    *r.output = out.right();
}
