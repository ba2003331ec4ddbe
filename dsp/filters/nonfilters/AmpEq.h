#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/zdf/ZFEqualisers.h"
#include "dsp/filters/common/VariantSwitch.h"
#include "dsp/filters/nonfilters/CabinetModels.h"

#include <bit>
#include <cstdint>

/** "Vozivevor": a guitar and bass amplifier and cabinet. Input drive with a level-dependent compression, the
    model's input shaper, a three-band tone control, the model's output shaper, sixteen sections that carry the
    cabinet response and a network of four microphone delays. Changing MODEL cross-fades.

    Inputs: cutoff in its bipolar form = SIZE (-1 to 1), resonance = CABINATE (0 to 1), A = MODEL, B = MIC,
    C = GAIN (0 to 1), D = TONE (-1 to 1). */
class AmpEq : public FilterBaseClass
{
public:
    AmpEq();

    void bindInputs (const FilterWiring& wiring);

    /** 0 for the left instance, 4 for the right: which four of the model's eight microphone delays it uses. */
    void setDelayTimeOffset (int offset) noexcept { delayTimeOffset = offset; }

    double process() override;
    /** Both channels of a pair in one pass, one lane each: the same output as `process` on each. */
    static void processPair (AmpEq& left, AmpEq& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

private:
    struct Section
    {
        CabinetModel::SectionType type = CabinetModel::SectionType::bell;
        CabinetModel::Section triple {};
        double g = 0.0, c = 1.0, k = 0.0, h = 1.0, m1 = 0.0, m2 = 0.0;

        // The section as hp = (z - lowFactor s2 - k s1) h and output = lowWeight lp + bandWeight bp + highWeight hp,
        // and the output's slope in z, which keeps the chain of sixteen sections one multiply-add deep.
        double lowFactor = 1.0, lowWeight = 1.0, bandWeight = 0.0, highWeight = 1.0, slope = 1.0;
        double s1 = 0.0, s2 = 0.0;
    };

    struct ToneBand
    {
        ZFPeakingEq filter;
        double frequency = 0.0, gain = 1.0, damping = 1.0;
    };

    void loadModel (int index) noexcept;
    void clearFilterStates() noexcept;
    void updateToneBands() noexcept;
    void updateSections (double rPlus, double rMinus) noexcept;

    /** The bits of a control value, to see whether it moved. */
    static std::uint64_t bitsOf (double x) noexcept { return std::bit_cast<std::uint64_t> (x); }

    const double* input = nullptr;
    double* output = nullptr;
    const double* size = nullptr;
    const double* cabinate = nullptr;
    const double* model = nullptr;
    const double* mic = nullptr;
    const double* gainAmount = nullptr;
    const double* tone = nullptr;

    int currentModel = 0;
    int requestedModel = 0;
    VariantSwitch modelFade;
    std::array<Section, 16> sections {};

    std::array<ToneBand, 3> toneBands;
    double toneInput = 0.0;
    std::array<double, 3> toneOutputs {};

    double envelope = 0.0;
    double attack = 0.0, release = 0.0;
    double drive = 1.0;
    double shaperMix = 0.0;
    double outputGain = 1.0;
    double frequencyScale = 1.0;

    // What the tone bands and the sections were last formed from: they are formed again only when one moves.
    bool toneBandsStale = true, sectionsStale = true;
    std::uint64_t formedTone = 0, formedSize = 0, formedCabinate = 0;

    std::array<DelayLine, 4> micLines;
    int delayTimeOffset = 0;
};
