#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/sync/EaseSmoother.h"
#include "dsp/filters/delays/DelayTiming.h"
#include "dsp/filters/nonfilters/CrossFDNReverb.h"

/** "Space": a tempo-syncable pre-delay in front of a feedback delay network. The left and right instances hold
    networks with different delay factors, tied together by one exchanged line. Runs at the host rate.

    Inputs: cutoff (normalised frequency) = room size, resonance = decay, A = DIFFUSE, B = DAMP, C = DETUNE
    (0 to 1), D = PRE DELAY (-1 to 0 tempo divisions, 0 to 1 up to two seconds). */
template <typename Network>
class MiniVantor : public FilterBaseClass
{
public:
    MiniVantor();

    void bindInputs (const FilterWiring& wiring);

    /** Where the host tempo comes from, for the tempo-synchronised pre-delays. */
    void setTiming (const EngineTiming& timing) noexcept { engineTiming = &timing; }

    template <typename PartnerNetwork>
    void setPartner (const MiniVantor<PartnerNetwork>& partner) noexcept
    {
        network.setPartner (partner.getNetwork());
    }

    const CrossFDNReverb& getNetwork() const noexcept { return network; }

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

private:
    double preDelayTime() const noexcept;

    const double* input = nullptr;
    const double* preDelay = nullptr;
    const EngineTiming* engineTiming = &idleEngineTiming();

    EaseSmoother glide;
    DelayLine preDelayLine;
    double preDelayOutput = 0.0;
    Network network;
};

using MiniVantorLeft = MiniVantor<CrossFDNReverb>;
using MiniVantorRight = MiniVantor<CrossFDNReverbR>;
