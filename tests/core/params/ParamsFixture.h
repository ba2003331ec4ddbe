/*
 * Builds the complete parameter set on a bare processor for tests. ParameterSet owns the services
 * and hands their addresses to Params, so calls to the synth or the controller manager end in
 * stubs that do nothing or leave a count or list for the test to check. GestureLog stands apart: a
 * test has to attach it to the parameters it wants to follow.
 */
#pragma once

#include "core/midi/Microtuning.h"
#include "core/midi/MidiCCManager.h"
#include "core/params/KorParamUndo.h"
#include "core/params/Params.h"
#include "tests/support/BareProcessor.h"

using TestProcessor = BareProcessor;

class TestTuning : public Microtuning
{
    void tuningChanged() override {}
};

class CountingCCManager : public MidiCCManager
{
public:
    void setParameterFromCC (int, float) override {}
    void loadPresetFromCC (int, int) override {}
    void loadPresetFromNote (int) override {}
    void allSoundOff() override { ++soundOffs; }

    int soundOffs = 0;
};

class CountingSynth : public SynthMessenger
{
public:
    void filterTypeChanged (int slot) override { typeChanges.push_back (slot); }
    void pitchDetectorRangeChanged() override { ++rangeChanges; }
    void clearTails() override {}

    std::vector<int> typeChanges;
    int rangeChanges = 0;
};

/** Records the gesture calls and value notifications of the parameters it listens to, in order. */
class GestureLog : public juce::AudioProcessorParameter::Listener
{
public:
    void parameterValueChanged (int index, float value) override { events.push_back ({ index, 'v', value }); }
    void parameterGestureChanged (int index, bool starting) override
    {
        events.push_back ({ index, starting ? 'b' : 'e', 0.0f });
    }

    int count (char kind) const
    {
        return (int) std::count_if (events.begin(), events.end(), [kind] (const auto& e) { return e.kind == kind; });
    }

    struct Event
    {
        int index;
        char kind; ///< 'b' begin, 'v' value, 'e' end
        float value;
    };

    std::vector<Event> events;
};

/** A processor with the whole parameter set, its undo recorder and the services it calls. */
struct ParameterSet
{
    explicit ParameterSet (std::function<juce::int64()> clock = {}) : undo (undoManager, std::move (clock))
    {
        params.createParameters (processor, { &synth, &ccManager, &tuning, &undo });
    }

    // Throws instead of returning null, so a mistyped id stops the test with that id in the
    // message.
    KorParam& byId (const juce::String& id) const
    {
        auto* parameter = params.findById (id);
        if (parameter == nullptr)
            throw std::runtime_error (("no parameter " + id).toStdString());
        return *parameter;
    }

    TestProcessor processor;
    TestTuning tuning;
    CountingCCManager ccManager;
    CountingSynth synth;
    // Has to stay above undo, whose constructor receives it: members are built in declaration
    // order and destroyed in reverse.
    juce::UndoManager undoManager;
    KorParamUndo undo;
    // As the last member it is destroyed first, while the services whose addresses it was given
    // still exist.
    Params params;
};
