/*
 * Builds the processor, prepares and renders audio, and connects the host's transport, buses and
 * MIDI-driven changes to `params`. `prepareToPlay` stores the sample rate and the factors derived
 * from it; `processBlock` first reads the transport, then renews the factors that depend on tempo,
 * then renders, so the synthesiser finds the timing of its own block. A bypassed block takes the
 * delay line instead. `prepareToPlay` and the tuning hand-over touch the note tracker under the
 * synthesiser's lock.
 */
#include "core/processor/SondrelAudioProcessor.h"

#include "core/processor/FilterVoice.h"

#include <cmath>

namespace
{
// Relaxed order keeps each value whole but orders nothing between them: another thread may see a
// new tempo beside a factor computed from the old one.
constexpr auto relaxed = std::memory_order_relaxed;

/** The one sound of the synthesiser; the voice plays no notes, so every note and channel applies. */
class NoSound : public juce::SynthesiserSound
{
public:
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};
} // namespace

//==============================================================================
SondrelAudioProcessor::SondrelAudioProcessor (EditorFactory editorFactory)
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
                                .withInput ("SideChain", juce::AudioChannelSet::stereo(), true)),
      KorPresetManager (&undoManager),
      browserState (preferences, presetFilter),
      synth (*this, params),
      makeEditor (editorFactory)
{
    // Hosts that ask before preparing hear the same latency as afterwards.
    setLatencySamples (latencySamples);

    // The parameters receive pointers to members and bases of this object, so the services are
    // filled in before `createParameters` runs.
    ParameterServices services;
    services.synth = &synth;
    services.midiCCManager = this;
    services.tuning = this;
    services.undo = &parameterUndo;
    params.createParameters (*this, services);
    setParameters (getParameters());

    bypassDelay.clear();

    // The synthesiser takes ownership of the sound and of the voice added below; neither is
    // deleted here.
    synth.addSound (new NoSound());
    synth.allNotesOff (0, false);
    synth.clearVoices();
    synth.addVoice (new FilterVoice (params));

    // `constructed` is still false, so `adoptPreset` sets the knob names and the current preset
    // but returns before it updates the host's display.
    applyPreset (*presetList->defaultPreset, false);
    notifyHostOfChangedParameters();

    // Drops the steps recorded up to here, so that undo cannot lead back to a state before the
    // default preset.
    undoManager.clearUndoHistory();
    applyPreferences();

    // Nobody listens to a processor under construction, and the host reads every value, name and label
    // itself once it has connected. A notice queued from here would only reach a wrapper while its host is
    // still setting it up on another thread, so the host is told of changes from now on.
    synth.onSliderLabelsChanged ([this] { updateHostDisplay (ChangeDetails().withParameterInfoChanged (true)); });
    constructed = true;

    preferencesListener =
        std::make_unique<TypedListener<void>> (preferences.broadcaster, [this] { applyPreferences(); });

    // One direct call fills the live values at once, without waiting for the timer's first tick.
    showRestingValues();
    restingValues.start();
}

void SondrelAudioProcessor::showRestingValues() noexcept
{
    // Once a block has published, its values stand and the timer's calls change nothing.
    if (! params.livePublished.load (std::memory_order_relaxed))
        FilterVoice::publishRestingValues (params);
}

SondrelAudioProcessor::~SondrelAudioProcessor()
{
    // Both callbacks work on `params`, so they are ended before any member is destroyed.
    restingValues.stop();
    preferencesListener.reset();
}

//==============================================================================
void SondrelAudioProcessor::applyPreferences()
{
    // Stored values come from files and states, so they are held to what the engine can do.
    params.cpuQuality.store (preferences.getInt (cpuQualitySetting, 0, 2), relaxed);
    params.knobRotation.store (preferences.getBool (knobRotationSetting), relaxed);

    const auto author = preferences.getString ({ "PresetAuthor", std::string() });
    if (author != defaultAuthor)
        defaultAuthor = author;

    // Both ranges are magnitudes in cents, the downward one too: the defaults of 200 and 1200 are
    // two semitones up and an octave down.
    const auto maximumCents = KorParamWheel::maximumCents;
    params.global.wheelUp->setPlainValueAsGesture ((float) preferences.getInt (wheelUpSetting, 0, maximumCents));
    params.global.wheelDown->setPlainValueAsGesture ((float) preferences.getInt (wheelDownSetting, 0, maximumCents));
}

//==============================================================================
void SondrelAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    if (getLatencySamples() != latencySamples)
        setLatencySamples (latencySamples);

    // This comes before the rate check, so samples from an earlier run are dropped even when the
    // rest of the preparation is skipped.
    bypassDelay.clear();

    // A host that names no usable rate keeps the engine at the rate it had.
    if (! std::isfinite (sampleRate) || sampleRate < 1000.0)
        return;

    auto& timing = params.timing;
    const auto tempo = timing.tempo.load (relaxed);
    // At 48000 Hz and 120 bpm, half a whole note passes per second, so the increment is 2 / 48000
    // * 0.5. Over the 96000 samples of one whole note it adds up to 2, the full span of the phase.
    // `samplesPerTwoBeats` is then 48000, one second.
    const auto twoOverRate = 2.0 / sampleRate;
    timing.sampleRate.store (sampleRate, relaxed);
    timing.oversampledRate.store (timing.oversamplingFactor.load (relaxed) * sampleRate, relaxed);
    timing.twoOverSampleRate.store (twoOverRate, relaxed);
    timing.wholeNotePhaseIncrement.store (twoOverRate * (tempo / 240.0), relaxed);
    timing.samplesPerTwoBeats.store (sampleRate * 120.0 / tempo, relaxed);
    timing.maxBlockSize.store (std::max (1, maximumExpectedSamplesPerBlock), relaxed);

    {
        // Rendering holds the same lock, so no block runs while the tracker and the voices are
        // half changed over to the new rate.
        const juce::ScopedLock sl (synth.getLock());
        synth.getNoteTracker().reset();
        synth.setCurrentPlaybackSampleRate (sampleRate);

        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (auto* voice = dynamic_cast<FilterVoice*> (synth.getVoice (i)))
                voice->prepare (sampleRate);
    }

    // The tuning follows the tracker's reset, and is called outside the block above because it
    // takes the lock itself.
    handTuningToTracker();
}

// Runs within `processBlock`, as JUCE's play head is only meant to be asked during the audio
// callback. Whatever the host does not supply keeps its last stored value.
void SondrelAudioProcessor::readTransport()
{
    auto& timing = params.timing;
    auto* head = getPlayHead();
    if (head == nullptr)
        return;

    const auto position = head->getPosition();
    if (! position.hasValue())
        return;

    // Tempos of 1 or less are ignored, which also keeps a zero from the host out of the divisions
    // by tempo.
    if (const auto bpm = position->getBpm(); bpm.hasValue() && *bpm > 1.0)
        timing.tempo.store (*bpm, relaxed);

    // The old position has to be read before the new one replaces it. Without a position from the
    // host the jump stays 0.
    const auto previousQuarterNotes = timing.quarterNotePosition.load (relaxed);
    auto jump = 0.0;
    if (const auto quarterNotes = position->getPpqPosition(); quarterNotes.hasValue())
    {
        timing.quarterNotePosition.store (*quarterNotes, relaxed);
        timing.wholeNotePosition.store (*quarterNotes * 0.25, relaxed);
        jump = *quarterNotes - previousQuarterNotes;
    }

    // Start and stop are edges against the previous block: if two playing blocks follow a stopped
    // one, `playStarted` is true in the first and false in the second. `wasPlaying` is therefore
    // updated last. Moving from quarter note 16 back to 0 gives a jump of -16 and counts as a
    // jump; moving from 4.0 to 4.02 does not.
    const auto playing = position->getIsPlaying();
    timing.isPlaying.store (playing, relaxed);
    timing.playStarted.store (playing && ! wasPlaying, relaxed);
    timing.playStopped.store (! playing && wasPlaying, relaxed);
    timing.positionJumped.store (jump < 0.0 || jump > 2.0, relaxed);
    wasPlaying = playing;
}

void SondrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Decaying signals end in denormal numbers, which many processors handle very slowly; they are
    // flushed to zero until this method returns.
    const juce::ScopedNoDenormals noDenormals;

    readTransport();

    auto& timing = params.timing;
    const auto sampleRate = timing.sampleRate.load (relaxed);
    const auto tempo = timing.tempo.load (relaxed);
    // These factors are computed again for each block, because the tempo can change without
    // another `prepareToPlay`.
    const auto wholeNotesPerSecond = tempo / 240.0;
    timing.wholeNotesPerSecond.store (wholeNotesPerSecond, relaxed);
    timing.wholeNotePhaseIncrement.store ((2.0 / sampleRate) * wholeNotesPerSecond, relaxed);
    timing.samplesPerTwoBeats.store (sampleRate * 120.0 / tempo, relaxed);

    auto channelsOf = [this] (bool isInput, int bus)
    {
        // A bus that does not exist counts as having no channels.
        const auto* b = getBus (isInput, bus);
        return b != nullptr ? b->getNumberOfChannels() : 0;
    };
    auto& live = params.voiceLive;
    live.mainInputChannels.store (channelsOf (true, 0), relaxed);
    live.sideChainChannels.store (channelsOf (true, 1), relaxed);
    live.mainOutputChannels.store (channelsOf (false, 0), relaxed);

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    synth.renderNextBlock (buffer, midi, 0, buffer.getNumSamples());
}

void SondrelAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const auto* input = getBus (true, 0);
    // Only the main input is passed on: the side chain's channels come after it in the same buffer
    // and must not reach the output. The limit of 2 is the number of rings in the delay.
    const auto inputs = std::min ({ input != nullptr ? input->getNumberOfChannels() : 0, buffer.getNumChannels(), 2 });

    for (int channel = 0; channel < inputs; ++channel)
        bypassDelay.process (channel, buffer.getWritePointer (channel), buffer.getNumSamples());

    // With mono in and stereo out, channel 1 may hold side-chain input, so it is silenced.
    for (auto channel = inputs; channel < std::min (getTotalNumOutputChannels(), buffer.getNumChannels()); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

bool SondrelAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto in = layout.getMainInputChannelSet();
    const auto out = layout.getMainOutputChannelSet();
    const auto sideChain = layout.getChannelSet (true, 1);

    // A disabled side chain has an empty channel set and is refused too.
    if (sideChain != mono && sideChain != stereo)
        return false;

    return (in == mono && out == mono) || (in == stereo && out == stereo) || (in == mono && out == stereo);
}

const juce::String SondrelAudioProcessor::getProgramName (int)
{
    // Read from the current record, so that a rename of the current preset reaches the host at once.
    return juce::String::fromUTF8 (getCurrentPresetName().c_str());
}

//==============================================================================
KorParam* SondrelAudioProcessor::parameterAt (int hostIndex) const noexcept
{
    // An index outside the list, negative ones included, gives nullptr, and `setParameterFromCC`
    // then does nothing.
    const auto& parameters = params.inHostOrder();
    return hostIndex >= 0 && hostIndex < (int) parameters.size() ? parameters[(size_t) hostIndex] : nullptr;
}

void SondrelAudioProcessor::setParameterFromCC (int parameterIndex, float normalisedValue)
{
    auto* parameter = parameterAt (parameterIndex);
    if (parameter == nullptr)
        return;

    // One host gesture; the undo recorder carries gestures from the audio thread to the message thread.
    parameter->beginChangeGesture();
    // The message below only informs listeners and stores nothing, so the value has to be set
    // first.
    parameter->setValue (normalisedValue);
    parameter->sendValueChangedMessageToListeners (normalisedValue);
    parameter->endChangeGesture();
}

void SondrelAudioProcessor::loadPresetFromCC (int value, int)
{
    recallPresetFromCC (value);
}

void SondrelAudioProcessor::loadPresetFromNote (int note)
{
    recallPresetFromNote (note);
}

void SondrelAudioProcessor::allSoundOff()
{
    synth.clearTails();
}

void SondrelAudioProcessor::tuningChanged()
{
    // Passes a changed tuning on at once, without waiting for the next `prepareToPlay`.
    handTuningToTracker();
}

void SondrelAudioProcessor::handTuningToTracker()
{
    // The ratios are fetched before locking, to hold up the audio thread as briefly as possible.
    // The pointer passed below refers to this local copy, which ends with the method.
    const auto ratios = getRatios();
    const juce::ScopedLock sl (synth.getLock());
    synth.getNoteTracker().setFrequencyTable (getRootFrequency(), &ratios);
}

juce::AudioProcessorEditor* SondrelAudioProcessor::createEditor()
{
    // Without a factory there is no editor, in agreement with `hasEditor`.
    return makeEditor != nullptr ? makeEditor (*this) : nullptr;
}
