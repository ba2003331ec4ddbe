#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/filters/common/VariantSwitch.h"

/** "Robo Comb": two layers, each a feedback comb with up to five all-pass combs nested in its delay path. TYPE
    picks one of 20 topologies (the number of nested sections in each layer); a change is faded out and in.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = TYPE, B = DAMP, C = SYMMETRY (0 to 1), D = STRETCH
    (-1 to 1). */
class NestedComb : public FilterBaseClass
{
public:
    static constexpr int topologyCount = 20;
    static constexpr int maxSections = 5;

    NestedComb();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

    /** The nested sections of layer 0 and layer 1 in each topology. */
    static constexpr std::array<std::array<int, 2>, topologyCount> sectionCounts { {
        { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 1, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 },
        { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 3, 3 }, { 3, 4 }, { 3, 5 }, { 4, 4 }, { 4, 5 }, { 5, 5 },
    } };

private:
    struct Layer
    {
        std::array<DelayLine, maxSections + 1> lines;
        std::array<double, maxSections> stored {};
        double feedback = 0.0;
        double damped = 0.0;
        HeldLagrangeDelay outerWeights, nestedWeights; // the nested lines share one length
    };

    double runLayer (Layer&, int sections, double v) noexcept;

    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* topology = nullptr;
    const double* damp = nullptr;
    const double* symmetry = nullptr;
    const double* stretch = nullptr;

    std::array<Layer, 2> layers;
    double dampingScale = 0.0;
    double r = 0.0, d = 0.0, outerLength = 0.0, nestedLength = 0.0, s = 0.0;
    int currentTopology = 0;
    int requestedTopology = 0;
    VariantSwitch topologyFade;
};
