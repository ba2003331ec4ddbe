// The saved state of the processor and its two preset hooks.

#include "core/processor/SondrelAudioProcessor.h"

#include "core/util/BoundedJson.h"

#include <cmath>
#include <cstring>

namespace
{
std::string knobNameKey (int index)
{
    return "knobName" + std::to_string (index);
}

/** A stored normalised value as the parameter may take it: within 0 to 1, the default when not finite. */
float acceptedValue (float stored, float fallback) noexcept
{
    return std::isfinite (stored) ? std::clamp (stored, 0.0f, 1.0f) : fallback;
}
} // namespace

//==============================================================================
std::unique_ptr<KorPreset> SondrelAudioProcessor::capturePreset (const std::string& name)
{
    auto record = std::make_unique<KorPreset> (name);

    for (auto* parameter : presetParams)
        record->parameters[parameter->getParameterID().toStdString()] = parameter->getValue();

    for (int i = 0; i < ParamCounts::modulationSlots; ++i)
        record->metadata[knobNameKey (i)] = params.getMetaKnobName (i).toStdString();

    return record;
}

void SondrelAudioProcessor::applyPreset (const KorPreset& preset, bool fromState)
{
    if (! isCompatiblePreset (preset))
        return;

    supersedePendingRecall();

    for (auto* parameter : presetParams)
    {
        if (parameter->isLocked() && ! fromState)
            continue;

        const auto before = parameter->plain();
        const auto fallback = parameter->getDefaultValue();
        const auto stored = preset.getParameterValue (parameter->getParameterID().toStdString(), fallback);
        parameter->setValue (acceptedValue (stored, fallback));

        // A restore gives the host back values that it stored itself: none of them is told to it as an edit,
        // which it would take for the user's and record. A preset load tells it of each value it changed.
        const auto after = parameter->plain();
        if (fromState)
            parameter->setChangedByPreset (false);
        else if (after != before || std::isnan (after) || std::isnan (before))
            parameter->setChangedByPreset (true);
    }

    adoptPreset (preset, fromState);
}

void SondrelAudioProcessor::adoptRecalledPreset (const KorPreset& preset)
{
    if (isCompatiblePreset (preset))
        adoptPreset (preset, false);
}

void SondrelAudioProcessor::adoptPreset (const KorPreset& preset, bool fromState)
{
    // The constructor tells of its own preset itself: a notice queued from there would run on the message
    // thread while a host may still be building the processor on its own.
    if (constructed && ! fromState)
        hostNotifier.trigger();

    // A host may restore on a thread of its own: the record and the names are set here, under their locks, so
    // that a save that follows on the same thread finds them; the editor is told on the message thread.
    for (int i = 0; i < ParamCounts::modulationSlots; ++i)
        params.setMetaKnobName (i, juce::String::fromUTF8 (preset.getMetadata (knobNameKey (i), "Meta Knob").c_str()));

    setCurrentPreset (preset);
    presetBroadcaster.triggerAsyncUpdate();

    if (! constructed)
        return;

    // A restore is told within the call, on whichever thread the host restores, as a display update (VST3's
    // wrapper tells its host that the values changed by itself): the host reads the values and the program
    // name again, and the state it has just set is not marked as changed. Renamed sliders follow from the
    // message thread, where the wrapper reads the parameters' names and labels.
    if (fromState)
        updateHostDisplay (ChangeDetails().withProgramChanged (true));
    else if (juce::MessageManager::existsAndIsCurrentThread())
        updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
    else
        hostDisplayNotifier.trigger();
}

//==============================================================================
void SondrelAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    const auto current = getCurrentPreset();
    auto record = capturePreset (current.name);
    record->copyInfoFrom (current);

    auto root = record->toJson();
    writeLockState (root);
    writeMidiAssignments (root);
    MidiCCManager::writeState (root);
    Microtuning::writeState (root);

    if (auto instancePreferences = preferences.getStateCopy(); ! PluginPreferences::isEmpty (instancePreferences))
        root[PluginPreferences::stateKey] = std::move (instancePreferences);

    const auto text = dumpJson (root, 4);
    destination.replaceAll (text.data(), text.size());
    destination.append ("", 1);
}

void SondrelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    const auto* bytes = static_cast<const char*> (data);
    const auto* end = static_cast<const char*> (std::memchr (bytes, 0, (size_t) sizeInBytes));
    const std::string_view text (bytes, end != nullptr ? (size_t) (end - bytes) : (size_t) sizeInBytes);

    const auto parsed = parseBoundedJson (text);
    if (! parsed.has_value())
        return;

    const auto& root = *parsed;

    if (const auto* stored = readJsonObject (root, PluginPreferences::stateKey))
        preferences.restoreFromState (*stored);

    MidiCCManager::readState (root);
    readLockState (root);
    readMidiAssignments (root);
    Microtuning::readState (root);

    applyPreset (KorPreset::fromJson (root), true);

    for (int slot = 0; slot < ParamCounts::filterSlots; ++slot)
        synth.filterTypeChanged (slot);
}
