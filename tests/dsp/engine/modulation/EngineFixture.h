#pragma once

#include "core/midi/MidiNoteTracker.h"
#include "core/params/Params.h"
#include "dsp/engine/modulation/ModulationSlotsX4.h"
#include "tests/support/BareProcessor.h"

#include <cmath>
#include <memory>
#include <numbers>

/** Sets a parameter to a plain value the way the host does, through its normalised value. */
inline void setPlain (KorParam* parameter, double plainValue)
{
    parameter->setValue (parameter->normalise (plainValue));
}

/** The modulation engine with the full parameter set and a note tracker, at 48 kHz and 120 beats per
    minute, wired as the voice wires it. */
class EngineFixture : private BareProcessor, private SynthMessenger
{
public:
    static constexpr double rate = 48000.0;

    EngineFixture()
    {
        ParameterServices services;
        services.synth = this;
        params.createParameters (*this, services);
        params.noteTracker = &tracker;

        auto& timing = params.timing;
        timing.sampleRate = rate;
        timing.maxBlockSize = 128;
        timing.twoOverSampleRate = 2.0 / rate;
        timing.wholeNotePhaseIncrement = 2.0 / rate * 0.5;
        timing.samplesPerTwoBeats = rate;

        engine = std::make_unique<ModulationSlotsX4> (params);
        ModulationSlotsX4::Wiring wiring;
        wiring.audio = { &inputLeft, &inputRight, &sideChainLeft, &sideChainRight, &outputLeft, &outputRight };
        wiring.outputs = outputs.data();
        wiring.flags = flags.data();
        wiring.sendLeft = &sendLeft;
        wiring.sendRight = &sendRight;
        engine->setWiring (wiring);
        engine->bindParameters();
        engine->prepare (rate);
    }

    ~EngineFixture() override { engine.reset(); }

    ModulationSlotParams& slot (int index) { return params.modSlot[(size_t) index]; }

    /** Switches a slot on with a kind (0 to 7). */
    void use (int index, int kind)
    {
        setPlain (slot (index).power, 1.0);
        setPlain (slot (index).selectedModulator, kind);
    }

    /** One block as the voice runs it; `perSample` sets the inputs of sample i before the engine runs. */
    template <typename PerSample>
    void block (int samples, PerSample&& perSample)
    {
        engine->beginBlock();
        for (int s = 0; s < ModulationSlotsX4::slotCount; ++s)
            engine->updateSlotType (s);
        for (int i = 0; i < samples; ++i)
        {
            perSample (i);
            engine->process();
        }
        engine->publishDisplayValues();
    }

    void block (int samples = 128)
    {
        block (samples, [] (int) {});
    }

    /** Runs whole blocks for about `seconds`. */
    void run (double seconds)
    {
        for (int done = 0; done < (int) (seconds * rate); done += 128)
            block();
    }

    Params params;
    MidiNoteTracker tracker;
    std::unique_ptr<ModulationSlotsX4> engine;

    double inputLeft = 0.0, inputRight = 0.0, sideChainLeft = 0.0, sideChainRight = 0.0;
    double outputLeft = 0.0, outputRight = 0.0, sendLeft = 0.0, sendRight = 0.0;
    std::array<double, 8> outputs {};
    std::array<int, 8> flags {};

private:
    void filterTypeChanged (int) override {}
    void pitchDetectorRangeChanged() override {}
    void clearTails() override {}

    const juce::String getName() const override { return "modulation engine"; }
    bool acceptsMidi() const override { return true; }
};
