#pragma once

#include "dsp/blocks/FilterBaseClass.h"

/** "Decimate": holds a new sample whenever a clock running at the cutoff wraps, and joins the held samples with
    one of ten interpolation shapes. Four sampling modes (hold or average, each with or without a four-pole
    pre-filter), resonant feedback and a bit crusher before, after or on both sides, linear or companded.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = INTRPL, B = SMPL, C = CRUSH (each 0 to 1), D = POS
    (-1 to 1). */
class ResonantDecimator : public FilterBaseClass
{
public:
    /** Wires the slot values this algorithm reads. */
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void clearDelayMemory (bool playing) override;
    void seatDelayLines() override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* interpolation = nullptr;
    const double* sampling = nullptr;
    const double* crushAmount = nullptr;
    const double* crushPosition = nullptr;

    double crush (double x) const noexcept;
    double shape (int index) const noexcept;

    double levels = 1.0;
    int position = 0;
    bool companding = false;
    bool crushing = false;
    bool filterOn = false;
    bool averaging = false;
    double g = 0.0, G = 1.0;
    double feedbackAmount = 0.0;
    double feedbackGain = 1.0;
    int interpolatorIndex = 0;
    double fraction = 0.0;

    double phase = 0.0;
    double sum = 0.0;
    double count = 0.0;
    double h0 = 0.0, h1 = 0.0, h2 = 0.0, h3 = 0.0;
    double feedback = 0.0;
    std::array<double, 4> filterStates {};
};
