#pragma once

#include "dsp/filters/common/VariantSwitch.h"
#include "dsp/filters/evil/EvilVariants.h"

/** "Evil": six distorting Sallen-Key filters ("Fizz", "Spit", "Howl", "Glug", "Phat", "Warp") behind one front,
    chosen by POLES with a faded switch. Only the current variant runs; a variant that is left keeps its state.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = TYPE, B = POLES, C = DRIVE (0 to 1), D = DAMAGE (-1 to 1);
    "Glug" also hears the other channel's input. */
class EvilFilter : public FilterBaseClass
{
public:
    EvilFilter();

    void bindInputs (const FilterWiring& wiring, const double* otherInput);

    double process() override;
    /** Both channels of a pair: where both run "Warp", its chains in one pass, one lane each; else one channel at
        a time. The same output as `process` on each. */
    static void processPair (EvilFilter& left, EvilFilter& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

    int getCurrentVariant() const noexcept { return current; }

private:
    double* output = nullptr;
    const double* poles = nullptr;

    EvilFilter1 fizz;
    EvilFilter2 spit;
    EvilFilter3 howl;
    EvilFilter4 glug;
    EvilFilter5 phat;
    EvilFilter6 warp;
    const std::array<EvilVariant*, 6> variants { &fizz, &spit, &howl, &glug, &phat, &warp };

    int current = 0;
    VariantSwitch fade;
};
