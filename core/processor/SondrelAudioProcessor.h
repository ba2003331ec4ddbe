#pragma once

#include "core/midi/Microtuning.h"
#include "core/midi/MidiCCManager.h"
#include "core/params/KorParamUndo.h"
#include "core/params/Params.h"
#include "core/processor/FilterSynth.h"
#include "core/processor/LatencyDelay.h"
#include "core/util/GlobalTimer.h"
#include "core/util/SafeAsyncFunction.h"
#include "presets/manager/KorPresetManager.h"
#include "presets/preferences/PluginPreferences.h"
#include "presets/preferences/PresetBrowserState.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The plug-in's audio processor: one per instance, the owner of everything the instance has.

    Through its bases it is also the preset manager, the MIDI controller manager and the microtuning
    model, through which the other layers receive it.
*/
class SondrelAudioProcessor : public juce::AudioProcessor,
                              public KorPresetManager,
                              public MidiCCManager,
                              public Microtuning
{
public:
    static constexpr int latencySamples = 7;
    static constexpr double tailSeconds = 36.0;

    /** Makes the editor. The editor's layer lies above this one, so the plug-in's entry point hands it in. */
    using EditorFactory = juce::AudioProcessorEditor* (*) (SondrelAudioProcessor&);

    explicit SondrelAudioProcessor (EditorFactory editorFactory = nullptr);
    ~SondrelAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override { return "Sondrel"; }
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override { return tailSeconds; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return makeEditor != nullptr; }

    /** One program, named after the current preset. */
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    //==============================================================================
    std::unique_ptr<KorPreset> capturePreset (const std::string& name) override;
    void applyPreset (const KorPreset& preset, bool fromState) override;
    void adoptRecalledPreset (const KorPreset& preset) override;

    void setParameterFromCC (int parameterIndex, float normalisedValue) override;
    void loadPresetFromCC (int value, int lastCC118Value) override;
    void loadPresetFromNote (int note) override;
    void allSoundOff() override;

protected:
    void tuningChanged() override;

public:
    /** Copies the instance preferences into the engine and the parameters. */
    void applyPreferences();

    //==============================================================================
    Params& getParams() noexcept { return params; }
    FilterSynth& getSynth() noexcept { return synth; }
    juce::UndoManager& getUndoManager() noexcept { return undoManager; }
    PluginPreferences& getPreferences() noexcept { return preferences; }
    PresetBrowserState& getBrowserState() noexcept { return browserState; }

    /** Both sets of bases name these; the processor's own are meant. */
    using juce::AudioProcessor::addListener;
    using juce::AudioProcessor::removeListener;

private:
    KorParam* parameterAt (int hostIndex) const noexcept;
    void readTransport();
    void handTuningToTracker();
    /** What a preset load does after the values: the knob names, the current preset and the notices. */
    void adoptPreset (const KorPreset& preset, bool fromState);

    Params params;
    juce::UndoManager undoManager { 30000, 30 };
    KorParamUndo parameterUndo { undoManager };
    PluginPreferences preferences;
    PresetBrowserState browserState;

    const PreferenceSetting<int> cpuQualitySetting { "cpu-quality", 1 };
    const PreferenceSetting<int> wheelUpSetting { "pitch-wheel-Up", 200 };
    const PreferenceSetting<int> wheelDownSetting { "pitch-wheel-Down", 1200 };
    const PreferenceSetting<bool> knobRotationSetting { "knobRotation", true };

    FilterSynth synth;
    const EditorFactory makeEditor;
    LatencyDelay bypassDelay;

    bool wasPlaying = false;

    /** False while the constructor runs: until then there is no host to tell of a change. */
    bool constructed = false;

    /** Tells the host that the state changed, on the message thread, when a preset load ran on another thread. */
    SafeAsyncFunction hostDisplayNotifier { [this] {
        updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
    } };

    /** Registered last in the constructor and removed first in the destructor: the preferences announce on the
        message thread, which need not be the thread that builds or destroys the processor. */
    std::unique_ptr<TypedListener<void>> preferencesListener;

    /** Until the first block publishes, the live values follow the parameters (a host may process only while it
        plays), so that an editor shows what a block of silence would. Started last in the constructor. */
    GlobalTimerClient restingValues { [this] { showRestingValues(); }, false };
    void showRestingValues() noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SondrelAudioProcessor)
};
