/*
 * Selects one of several Chebyshev cascades by type and pole count, runs it and fades its output
 * around a change; two of the three classes also clip and drive the signal. Each class wires its
 * stages to its own input and resonance members, so updateCoefficients has to write those controls
 * before it updates the running stage, and process or processPair then feeds that stage. Changes
 * of selection pass through a VariantSwitch, which decides when the requested index becomes the
 * current one. Two channels share one pass while their current indices match and are otherwise
 * handed to runPairOneByOne.
 */
#include "dsp/filters/chebyshev/MultiChebyshev.h"

#include "dsp/blocks/StereoShapers.h"

#include <span>

namespace
{
/** Fade steps per second when TYPE or the pole count switches: a switch takes 1/80 s. */
constexpr double variantFadesPerSecond = 80.0;

/** Back to the first variant with no fade running, at this rate's fade step. */
void restartVariants (VariantSwitch& variants, double inverseSampleRate, int& requested, int& current)
{
    variants.settle();
    // At 48 kHz the step is 80 / 48000 = 1/600.
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
    // Index 0 is the low-pass with the fewest poles in each class. Setting both values leaves no
    // change pending.
    requested = current = 0;
}

// This puts every stage back into low-pass mode, so the caller has to run setHighpassModes
// afterwards.
void resetStages (std::span<FilterBaseClass* const> stages)
{
    for (auto* stage : stages)
        stage->reset();
}

/** Below 0.5 the low-pass bank, from 0.5 on the high-pass bank. */
int highpassBank (double type) noexcept
{
    // 0.49 becomes 0.99 and is cut to 0, while 0.5 becomes 1.0 and gives 1. The clamp means that a
    // TYPE outside 0 to 1 still picks one of the two banks.
    return static_cast<int> (std::clamp (type + 0.5, 0.0, 1.0));
}

// Falls while the drive factor 16 c + 1 rises: c = 0 gives 1, c = 0.5 gives 0.325 beside a drive
// of 9, and c = 1 gives 0.25 beside 17.
double outputGainOfDrive (double c) noexcept
{
    return 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

/** Runs the same cascade of both channels of a pair, `poles` poles, one lane each. */
void runStages (int poles, FilterBaseClass& left, FilterBaseClass& right, const StereoDouble* in, StereoDouble* out,
                int count) noexcept
{
    const auto run = [&]<int Poles>()
    {
        using Stage = ZFChebyshevStage<Poles>;
        // The casts are unchecked, so `poles` must be the true pole count of both stages. Both
        // must also be in the same mode, since only the left one's is read.
        Stage::processLanes (static_cast<Stage&> (left), static_cast<Stage&> (right), in, out, count);
    };
    switch (poles)
    {
        case 4: run.template operator()<4>(); break;
        case 6: run.template operator()<6>(); break;
        case 8: run.template operator()<8>(); break;
        case 10: run.template operator()<10>(); break;
        default: run.template operator()<12>(); break;
    }
}

/** The pair's inputs, soft-clipped, into `in`; the last of each channel is what its stages heard last. */
void clipInputs (const PairSubSamples& s, std::array<StereoDouble, 8>& in, double& leftStageInput,
                 double& rightStageInput) noexcept
{
    // Needs 1 to 8 sub-samples: the array holds 8, and the reads at count - 1 below need at least
    // one.
    for (int j = 0; j < s.count; ++j)
        in[(size_t) j] = quinticSoftClip (s.input (j));
    leftStageInput = in[(size_t) s.count - 1].left();
    rightStageInput = in[(size_t) s.count - 1].right();
}
} // namespace

//==============================================================================
MultiExtremeChebyshev::MultiExtremeChebyshev()
{
    for (auto* stage : stages)
        addChild (stage);

    // Stages start out as low-pass, so the high-pass ones need their mode before the first
    // updateCoefficients.
    setHighpassModes();
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
}

void MultiExtremeChebyshev::setHighpassModes() noexcept
{
    highpass6.setMode (StageMode::highpass);
    highpass12.setMode (StageMode::highpass);
}

void MultiExtremeChebyshev::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    resonance = wiring.resonance;
    type = wiring.a;
    poles = wiring.b;

    // The stages keep the addresses of these members, so the object must stay where it is once
    // bound. They also write to the final output, which process then overwrites with the faded
    // value.
    const FilterWiring stageWiring { &stageInput, wiring.output, wiring.cutoff, &stageResonance };
    lowpass6.wiring = highpass6.wiring = lowpass12.wiring = highpass12.wiring = stageWiring;
}

void MultiExtremeChebyshev::sampleRateChanged()
{
    // The step depends on the sample rate, so a fade keeps its length in seconds only if it is set
    // again here.
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
}

void MultiExtremeChebyshev::reset()
{
    restartVariants (variants, inverseSampleRate, requested, current);
    resetStages (stages);
    setHighpassModes();
}

void MultiExtremeChebyshev::updateCoefficients()
{
    const auto r = *resonance;
    // A resonance of 0.5 becomes 0.667, which gives k = 0.667 in the stage and a peak of 3. The
    // limit of 0.999 holds the peak to 2 / 0.002 = 1000.
    stageResonance = std::clamp (2.0 * r / (r + 1.0), 0.0, 0.999);

    // POLES below 0.5 gives 6 poles, from 0.5 on 12.
    requested = static_cast<int> (*poles + 0.5) + 2 * highpassBank (*type);
    // POLES 1 with TYPE 0.2 requests index 1, the 12-pole low-pass; POLES 0 with TYPE 0.7 requests
    // 2, the 6-pole high-pass. The old stage keeps running until advance returns true.
    if (variants.advance (requested != current))
        current = requested;

    // Comes after the swap, so a stage that has just become current has its coefficients before
    // process calls it. The idle stages are not updated and keep older ones.
    stages[(size_t) current]->updateCoefficients();
}

double MultiExtremeChebyshev::process()
{
    stageInput = *input;
    // Only the current stage runs; the others hold the states from their last run or reset.
    const auto out = stages[(size_t) current]->process() * variants.getGain();
    *output = out;
    return out;
}

//==============================================================================
MultiChebyshev::MultiChebyshev()
{
    for (auto* stage : stages)
        addChild (stage);

    setHighpassModes();
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
}

void MultiChebyshev::setHighpassModes() noexcept
{
    highpass4.mode = highpass6.mode = highpass8.mode = highpass10.mode = highpass12.mode = StageMode::highpass;
}

void MultiChebyshev::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    resonance = wiring.resonance;
    type = wiring.a;
    peaks = wiring.b;
    driveAmount = wiring.c;

    // One wiring serves all ten stages; just the mode and the pole count tell them apart.
    const FilterWiring stageWiring { &stageInput, wiring.output, wiring.cutoff, &stageResonance };
    lowpass4.wiring = lowpass6.wiring = lowpass8.wiring = lowpass10.wiring = lowpass12.wiring = stageWiring;
    highpass4.wiring = highpass6.wiring = highpass8.wiring = highpass10.wiring = highpass12.wiring = stageWiring;
}

void MultiChebyshev::sampleRateChanged()
{
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
}

void MultiChebyshev::reset()
{
    restartVariants (variants, inverseSampleRate, requested, current);
    resetStages (stages);
    setHighpassModes();
}

void MultiChebyshev::updateCoefficients()
{
    // The ripple depth: 1 at r = 1.
    const auto r = *resonance;
    // A resonance of 0.5 gives 1.25 / 1.75 = 0.714, a ripple with its troughs at 0.286 of the
    // peaks. The stage itself clamps the value to 0 to 1.
    stageResonance = 2.5 * r / (1.5 * r + 1.0);

    // PEAKS 0, 0.25, ..., 1 select 4 to 12 poles: poles / 2 peaks.
    requested = static_cast<int> (4.0 * *peaks + 0.5) + 5 * highpassBank (*type);
    // PEAKS 0.6 gives 2.9, cut to 2, the 8-pole stage; TYPE 0.7 adds 5, and index 7 is the 8-pole
    // high-pass. This relies on the stage list holding five low-passes and then five high-passes,
    // each in rising pole count.
    if (variants.advance (requested != current))
        current = requested;

    const auto c = *driveAmount;
    outDrive = 16.0 * c + 1.0;
    outGain = outputGainOfDrive (c);

    stages[(size_t) current]->updateCoefficients();
}

double MultiChebyshev::process()
{
    stageInput = quinticSoftClip (*input);
    const auto y = stages[(size_t) current]->process();
    // The fade gain enters ahead of the clipper, so a fading signal is also driven less hard.
    // processPair keeps the same order of factors.
    const auto out = rationalSoftClip (y * variants.getGain() * outDrive) * outGain;
    *output = out;
    return out;
}

//==============================================================================
MultiDoubleChebyshev::MultiDoubleChebyshev()
{
    for (auto* stage : lowpasses)
        addChild (stage);
    for (auto* stage : highpasses)
        addChild (stage);

    setHighpassModes();
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
}

void MultiDoubleChebyshev::setHighpassModes() noexcept
{
    highpass4.mode = highpass6.mode = highpass8.mode = StageMode::highpass;
}

void MultiDoubleChebyshev::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    peaks = wiring.b;
    driveAmount = wiring.c;
    spread = wiring.d;

    // The two sides share the input and the resonance but have a cutoff member each. Both write to
    // the one output in turn, and process replaces that with the mix.
    const FilterWiring lowWiring { &stageInput, wiring.output, &lowCutoff, &stageResonance };
    const FilterWiring highWiring { &stageInput, wiring.output, &highCutoff, &stageResonance };
    lowpass4.wiring = lowpass6.wiring = lowpass8.wiring = lowWiring;
    highpass4.wiring = highpass6.wiring = highpass8.wiring = highWiring;
}

void MultiDoubleChebyshev::sampleRateChanged()
{
    variants.setStep (variantFadesPerSecond * inverseSampleRate);
}

void MultiDoubleChebyshev::reset()
{
    restartVariants (variants, inverseSampleRate, requested, current);
    stageResonance = 0.0;
    resetStages (lowpasses);
    resetStages (highpasses);
    setHighpassModes();
}

// The compensation is read before the high-pass stage updates, so it lags by one update. After a
// change of pole count it is the value that stage was left with when it last ran, or the initial
// 1.0.
void MultiDoubleChebyshev::updateCoefficients()
{
    const auto r = std::clamp (*resonance, 0.0, 0.999);
    stageResonance = 2.5 * r / (1.5 * r + 1.0);

    // PEAKS 0, 0.5, 1 select 4, 6 and 8 poles.
    requested = static_cast<int> (2.0 * *peaks + 0.5);
    // One index serves both lists, so the low-pass and the high-pass change their pole count
    // together. PEAKS 0.5 gives 1.5, cut to 1: 6 poles.
    if (variants.advance (requested != current))
        current = requested;

    // As the high-pass stage left it at its previous update.
    compensation = *highpassCompensations[(size_t) current];

    // TYPE 0.3 gives 1.2: index 1 and fraction 0.2, so 0.8 of the second shape and 0.2 of the
    // third. TYPE 1 gives index 4 and fraction 0; the zero that ends the list of shapes is there
    // for its read at index + 1. TYPE must lie within 0 to 1.
    const auto typePosition = 4.0 * *type;
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;

    // SPREAD -1 to 1 puts the two cutoffs 1/8 to 8 times apart from the cutoff, in opposite directions.
    const auto h = exp2Table (std::clamp (3.0 * *spread, -10.0, 10.0));
    // A SPREAD of 1/3 gives h = 2: the low-pass sits at half the cutoff and the high-pass at
    // double, with a gap between them. Negative values make the two bands overlap.
    lowCutoff = std::clamp (*cutoff / h, 0.0, 1.0);
    highCutoff = std::clamp (*cutoff * h, 0.0, 1.0);

    // Both stages read their cutoff and stageResonance through the wiring, so these calls must
    // follow the lines that set them.
    lowpasses[(size_t) current]->updateCoefficients();
    highpasses[(size_t) current]->updateCoefficients();

    const auto c = *driveAmount;
    outDrive = 16.0 * c + 1.0;
    outGain = outputGainOfDrive (c);
}

double MultiDoubleChebyshev::process()
{
    stageInput = quinticSoftClip (*input);
    const auto d = lowpasses[(size_t) current]->process();
    const auto e = highpasses[(size_t) current]->process();
    const auto f = compensation * stageInput;

    // f is the input at the low-pass's DC level, which lets the bands cancel. With d = f and e = 0
    // the shapes are f, f, 0, f, 0; with d = 0 and e = f they are 0, f, 0, -f, f.
    const std::array shapes { (f + d - e) / 2.0, (f + d + e) / 2.0, (f - d - e) / 2.0, d - e, (f - d + e) / 2.0, 0.0 };
    const auto y = ((1.0 - typeFraction) * shapes[(size_t) typeIndex] + typeFraction * shapes[(size_t) typeIndex + 1])
                   * variants.getGain() * outDrive;
    const auto out = quinticSoftClip (y) * outGain;
    *output = out;
    return out;
}

void MultiChebyshev::processPair (MultiChebyshev& l, MultiChebyshev& r, const PairSubSamples& s) noexcept
{
    // Equal indices mean equal stage types and modes, on which the casts in runStages and the
    // single mode in processLanes depend. An empty block also leaves here, before clipInputs reads
    // entry count - 1.
    if (l.current != r.current || s.count < 1)
    {
        runPairOneByOne (l, r, s);
        return;
    }

    std::array<StereoDouble, 8> in, out;
    clipInputs (s, in, l.stageInput, r.stageInput);

    const auto index = (size_t) l.current;
    // The remainder drops the bank: index 7 gives 2 and so 8 poles.
    runStages (4 + 2 * (int) (index % 5), *l.stages[index], *r.stages[index], in.data(), out.data(), s.count);

    // The fade advances in updateCoefficients, so one gain per lane holds for the whole block.
    const auto gain = StereoDouble::of (l.variants.getGain(), r.variants.getGain());
    const auto outDrive = StereoDouble::of (l.outDrive, r.outDrive);
    const auto outGain = StereoDouble::of (l.outGain, r.outGain);
    const auto y =
        s.writeEach (out.data(), [=] (StereoDouble x) { return rationalSoftClip (x * gain * outDrive) * outGain; });
    *l.output = y.left();
    *r.output = y.right();
}

void MultiDoubleChebyshev::processPair (MultiDoubleChebyshev& l, MultiDoubleChebyshev& r,
                                        const PairSubSamples& s) noexcept
{
    // Only the pole count has to match; TYPE, SPREAD and DRIVE may differ between the channels.
    if (l.current != r.current || s.count < 1)
    {
        runPairOneByOne (l, r, s);
        return;
    }

    std::array<StereoDouble, 8> in, low, high;
    clipInputs (s, in, l.stageInput, r.stageInput);

    // The two cascades do not hear each other, so each runs all the sub-samples in turn.
    const auto index = (size_t) l.current;
    const auto poles = 4 + 2 * (int) index;
    runStages (poles, *l.lowpasses[index], *r.lowpasses[index], in.data(), low.data(), s.count);
    runStages (poles, *l.highpasses[index], *r.highpasses[index], in.data(), high.data(), s.count);

    const auto compensation = StereoDouble::of (l.compensation, r.compensation);
    const auto two = StereoDouble::both (2.0);
    // Carries an index and a fraction for each channel.
    const lanes::PickLanes type { l.typeIndex, r.typeIndex, StereoDouble::of (l.typeFraction, r.typeFraction) };
    const auto gain = StereoDouble::of (l.variants.getGain(), r.variants.getGain());
    const auto outDrive = StereoDouble::of (l.outDrive, r.outDrive);
    const auto outGain = StereoDouble::of (l.outGain, r.outGain);
    // Kept outside the loop because the last sub-sample goes to both outputs, as repeated process
    // calls would leave it.
    auto out = StereoDouble::zero();
    for (int j = 0; j < s.count; ++j)
    {
        const auto d = low[(size_t) j];
        const auto e = high[(size_t) j];
        const auto f = compensation * in[(size_t) j];

        // Must stay the same list, in the same order, as in process.
        const std::array shapes { (f + d - e) / two, (f + d + e) / two,   (f - d - e) / two, d - e,
                                  (f - d + e) / two, StereoDouble::zero() };
        const auto y = type (shapes.data()) * gain * outDrive;
        out = quinticSoftClip (y) * outGain;
        s.write (j, out);
    }
    *l.output = out.left();
    *r.output = out.right();
}

void MultiExtremeChebyshev::processPair (MultiExtremeChebyshev& l, MultiExtremeChebyshev& r,
                                         const PairSubSamples& s) noexcept
{
    if (l.current != r.current || s.count < 1)
    {
        runPairOneByOne (l, r, s);
        return;
    }

    std::array<StereoDouble, 8> in, out;
    for (int j = 0; j < s.count; ++j)
        in[(size_t) j] = s.input (j);
    // This class does not clip its input, so the plain last sub-sample is what process would leave
    // here.
    l.stageInput = s.in[0][s.count - 1];
    r.stageInput = s.in[1][s.count - 1];

    const auto index = (size_t) l.current;
    const auto run = [&]<typename Stage>()
    {
        Stage::processLanes (static_cast<Stage&> (*l.stages[index]), static_cast<Stage&> (*r.stages[index]), in.data(),
                             out.data(), s.count);
    };
    // The stage list alternates 6 and 12 poles, so parity gives the type in both banks: 0 and 2
    // have 6 poles, 1 and 3 have 12.
    if (index % 2 == 0)
        run.template operator()<ZFChebyshev6res>();
    else
        run.template operator()<ZFChebyshev12res>();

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
