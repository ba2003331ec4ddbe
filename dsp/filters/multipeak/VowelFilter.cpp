/*
 * Soft-clips the input, sends it through four parallel formant filters, clips each result and
 * mixes them into one clipped output. The formants are wired to members of this object: process
 * writes shapedInput, each formant reads it and leaves its result in formantOutputs.
 * updateCoefficients likewise fills the shared cutoffs, resonance and types before it updates the
 * formants that read them. bindInputs has to precede both, and updateCoefficients has to run
 * before the audio for the controls to take effect.
 */
#include "dsp/filters/multipeak/VowelFilter.h"

#include "dsp/blocks/StereoShapers.h"
#include "dsp/filters/common/FilterSteps.h"

namespace
{
/** Formant frequencies F1 to F4 as multiples of the cutoff: front close, mid, open; back close, mid, open; and a
    repeat of the last row. */
constexpr std::array<std::array<double, 4>, 7> vowelTable { { { 0.5187319885, 3.521917185, 4.550280601, 5.546792052 },
                                                              { 0.7219778553, 3.168512058, 4.081601699, 5.534657971 },
                                                              { 1.164871834, 2.021841347, 3.825269225, 5.592294858 },
                                                              { 0.5733353557, 1.51220992, 3.553769149, 5.091763992 },
                                                              { 0.7538298195, 1.380251782, 3.729713332, 5.132716518 },
                                                              { 0.9889276505, 1.51220992, 3.849537388, 5.287426058 },
                                                              { 0.9889276505, 1.51220992, 3.849537388,
                                                                5.287426058 } } };

/** The shapes of formants 1 and 4 at the four TYPE positions LP, PK, BP, HP (and a repeat of the last). */
constexpr std::array firstTypes { 0.0, 0.0, 0.5, 0.5, 0.5 };
// The fifth entry is read with weight 0 when TYPE is 1, which keeps the upper neighbour in range.
constexpr std::array fourthTypes { 0.5, 1.0, 0.5, 1.0, 1.0 };
} // namespace

VowelFilter::VowelFilter()
{
    for (size_t k = 0; k < formants.size(); ++k)
    {
        // Formants 1 and 4 follow TYPE through members that change; formants 2 and 3 share the
        // fixed band-pass value.
        const auto* stageType = k == 0 ? &firstType : (k == 3 ? &fourthType : &bandpassType);
        // These pointers address this object's own members, so they hold only while the object
        // stays where it was constructed.
        formants[k].wiring = { &shapedInput, &formantOutputs[k], &formantCutoffs[k], &stageResonance, stageType };
        addChild (&formants[k]);
    }
}

void VowelFilter::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    lips = wiring.a;
    tongue = wiring.b;
    driveAmount = wiring.c;
    type = wiring.d;
}

void VowelFilter::reset()
{
    for (auto& formant : formants)
        formant.reset();
}

void VowelFilter::updateCoefficients()
{
    const auto r = *resonance;
    const auto c = *driveAmount;
    // Rises steeply and then levels off: 0 at r = 0, 0.94 at 0.5, 1 at 1 and about 1.01 at 1.2.
    stageResonance = 16.0 * r / (15.0 * r + 1.0);

    // Below r = 0.5 the drive acts on each formant, above it more and more on their sum.
    const auto sumShare = std::clamp (2.0 * r - 1.0, 0.0, 1.0);
    // With r = 0.75 and full drive the share is 0.5, which gives a sumDrive of 5 and a
    // formantDrive of 9.
    sumDrive = sumShare * c * 8.0 + 1.0;
    formantDrive = (1.0 - sumShare) * c * 16.0 + 1.0;
    outGain = 1.0 / (4.0 * c + 1.0);

    // LIPS at 0.25 gives row 0 and open 0.5, midway between close and mid. LIPS at 1 gives row 2
    // and open 0, so the row after it is read but has no weight; for the back vowels that is the
    // repeated last row.
    const auto lipsPosition = 2.0 * *lips;
    const auto row = static_cast<size_t> (lipsPosition);
    const auto open = lipsPosition - static_cast<double> (row);
    const auto front = *tongue;

    // Maps TYPE from -1 to 1 onto 0 to 3. At TYPE 0, h is 1.5, so firstType becomes 0.25 and
    // fourthType 0.75.
    const auto h = (*type + 1.0) * 1.5;
    const auto typeIndex = static_cast<size_t> (h);
    const auto w = h - static_cast<double> (typeIndex);
    firstType = (1.0 - w) * firstTypes[typeIndex] + w * firstTypes[typeIndex + 1];
    fourthType = (1.0 - w) * fourthTypes[typeIndex] + w * fourthTypes[typeIndex + 1];

    for (size_t k = 0; k < formants.size(); ++k)
    {
        // Rows 0 to 2 hold the front vowels and the same lip positions follow three rows later for
        // the back, so four table entries are blended: first by lips, then by tongue.
        const auto frontRatio = (1.0 - open) * vowelTable[row][k] + open * vowelTable[row + 1][k];
        const auto backRatio = (1.0 - open) * vowelTable[row + 3][k] + open * vowelTable[row + 4][k];
        // The upper formants lie several times above the cutoff and soon reach the top: 0.5 * 5.5
        // would be 2.75 and is held at 1.
        formantCutoffs[k] = std::clamp (*cutoff * (frontRatio * front + backRatio * (1.0 - front)), 0.0, 1.0);
        // Has to follow the writes above, because the formant reads its cutoff, resonance and type
        // through its wiring.
        formants[k].updateCoefficients();
    }
}

double VowelFilter::process()
{
    // Has to be set before the loop, as all four formants read it.
    shapedInput = filtersteps::septicSoftClip (*input);

    std::array<double, formantCount> shaped {};
    for (size_t k = 0; k < formants.size(); ++k)
    {
        formants[k].process();
        shaped[k] = 0.5 * quinticSoftClip (formantOutputs[k] * formantDrive);
    }

    // The third formant enters inverted at half weight and the fourth at a quarter, so the first
    // two dominate.
    const auto y = (shaped[0] + shaped[1] - 0.5 * shaped[2] + 0.25 * shaped[3]) * sumDrive;
    const auto out = quinticSoftClip (y) * outGain;
    *output = out;
    return out;
}

void VowelFilter::processPair (VowelFilter& l, VowelFilter& r, const PairSubSamples& s) noexcept
{
    // Everything below indexes count - 1, which would wrap around at 0. The arrays hold 8 entries,
    // so count must not exceed 8.
    if (s.count < 1)
        return;

    std::array<StereoDouble, 8> shapedInput;
    for (int j = 0; j < s.count; ++j)
        shapedInput[(size_t) j] = septicSoftClip (s.input (j));
    // The last sub-sample is left in the members, as a run of process would leave it.
    l.shapedInput = shapedInput[(size_t) s.count - 1].left();
    r.shapedInput = shapedInput[(size_t) s.count - 1].right();

    // The formants do not hear each other, so each runs all the sub-samples in turn.
    const auto formantDrive = StereoDouble::of (l.formantDrive, r.formantDrive);
    const auto half = StereoDouble::both (0.5);
    std::array<std::array<StereoDouble, 8>, formantCount> shaped;
    for (size_t k = 0; k < (size_t) formantCount; ++k)
    {
        // A fresh copy for each formant, since processLanes overwrites the signal with its output.
        auto signal = shapedInput;
        ZFButterworth4::processLanes (l.formants[k], r.formants[k], signal.data(), s.count);
        for (int j = 0; j < s.count; ++j)
            shaped[k][(size_t) j] = half * quinticSoftClip (signal[(size_t) j] * formantDrive);
        l.formantOutputs[k] = signal[(size_t) s.count - 1].left();
        r.formantOutputs[k] = signal[(size_t) s.count - 1].right();
    }

    const auto sumDrive = StereoDouble::of (l.sumDrive, r.sumDrive);
    const auto outGain = StereoDouble::of (l.outGain, r.outGain);
    const auto quarter = StereoDouble::both (0.25);
    auto out = StereoDouble::zero();
    // The mix needs all four formants of a sub-sample, so it waits until every formant has run the
    // whole block.
    for (size_t j = 0; j < (size_t) s.count; ++j)
    {
        const auto y = (shaped[0][j] + shaped[1][j] - half * shaped[2][j] + quarter * shaped[3][j]) * sumDrive;
        out = quinticSoftClip (y) * outGain;
        s.write (j, out);
    }
    *l.output = out.left();
    *r.output = out.right();
}
