#pragma once

#include "dsp/blocks/FilterBaseClass.h"

/** "Bread & Butter": a four-stage low-pass ladder and a four-stage high-pass ladder, each with negative
    feedback from its last stage, whose integrators saturate. POLES picks the tap (1 to 4 poles), TYPE morphs
    between low-pass, band-pass (the low-pass tap followed by as many one-pole high-passes) and high-pass.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = TYPE, B = POLES, C = DRIVE (each 0 to 1). */
class MultiLadder4 : public FilterBaseClass
{
public:
    /** Wires the slot values this algorithm reads. */
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each: the same output as `process` on each. */
    static void processPair (MultiLadder4& left, MultiLadder4& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;

private:
    template <typename V, typename P>
    struct Lanes;

    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;
    const double* poles = nullptr;
    const double* driveAmount = nullptr;

    double g = 0.0;
    int typeIndex = 0;
    double typeFraction = 0.0;
    int polesIndex = 0;
    double polesFraction = 0.0;

    /** Feedback gain of both ladders: 4 at r = 1. */
    double k = 0.0;
    double inputCompensation = 1.0;
    double G = 1.0, G2 = 1.0, G3 = 1.0, G4 = 1.0;
    double gG = 0.0;          ///< g G, the gain of a low-pass stage's integrator step
    double stateWeight = 1.0; ///< 1 - g G, the weight of a low-pass stage's state in its integrator sum
    /** k normLP times G, cLP1, cLP2 and cLP3: the feedback of the low-pass loop, folded into its normalisation. */
    double feedbackG = 0.0, feedbackC1 = 0.0, feedbackC2 = 0.0, feedbackC3 = 0.0;
    double cLP1 = 0.0, cLP2 = 0.0, cLP3 = 0.0;
    double normLP = 1.0, normHP = 1.0;
    double saturation = 0.0;
    double limit = 0.0;
    double inGain = 1.0, outDrive = 1.0, outGain = 1.0;

    std::array<double, 4> lowStates {}, highStates {}, bandStates {};
};
