/*
 * Gives the preset manager a small working processor with five parameters, so that tests can run
 * it without the full plugin. capturePreset turns the live values and knob names into a record,
 * applyPreset writes a record back, and both go through adoptRecalledPreset's counterpart state:
 * the knob names and the current preset.
 */
#pragma once

#include "presets/manager/KorPresetManager.h"
#include "tests/presets/PresetTestSupport.h"

#include <array>

/** The part of the processor that the preset manager relies on: parameters, capture and apply. */
class TestPresetProcessor : public KorPresetManager
{
public:
    /* Ids are matched exactly, leading and double spaces included. */
    static inline const std::vector<std::string> parameterIds { " Main Out", "F1  Cutoff", "F1  Resonance",
                                                                "F2  Cutoff", " Wet" };

    TestPresetProcessor() : KorPresetManager (&undo)
    {
        juce::Array<juce::AudioProcessorParameter*> all;

        for (const auto& id : parameterIds)
        {
            parameters.push_back (std::make_unique<KorParam> (id, "", 0.5, id));
            all.add (parameters.back().get());
        }

        setParameters (all);
        applyPreset (*presetList->defaultPreset, false);
        notifyHostOfChangedParameters();
        /* Tests start with nothing to undo. */
        undo.clearUndoHistory();
    }

    std::unique_ptr<KorPreset> capturePreset (const std::string& name) override
    {
        auto record = std::make_unique<KorPreset> (name);

        for (const auto* parameter : presetParams)
            record->parameters[parameter->paramID.toStdString()] = parameter->getValue();

        for (size_t knob = 0; knob < knobNames.size(); ++knob)
            record->metadata["knobName" + std::to_string (knob)] = knobNames[knob];

        return record;
    }

    void applyPreset (const KorPreset& preset, bool fromState) override
    {
        if (! isCompatiblePreset (preset))
            return;

        /* Comes after the compatibility check, so a refused preset leaves a waiting recall alone. */
        supersedePendingRecall();

        for (auto* parameter : presetParams)
        {
            /* A lock holds against loading a preset but not against restoring a saved state. */
            if (parameter->isLocked() && ! fromState)
                continue;

            /* Only a value that really changes is flagged for the host. A parameter missing from
               the preset goes to its default. */
            const auto before = parameter->plain();
            parameter->setValue (
                preset.getParameterValue (parameter->paramID.toStdString(), parameter->getDefaultValue()));

            if (parameter->plain() != before)
                parameter->setChangedByPreset (true);
        }

        adoptRecalledPreset (preset);
    }

    /* Also the last step of applyPreset. It writes no parameter values, so automation that arrived
       after a recall survives. */
    void adoptRecalledPreset (const KorPreset& preset) override
    {
        hostNotifier.trigger();

        for (size_t knob = 0; knob < knobNames.size(); ++knob)
            knobNames[knob] = preset.getMetadata ("knobName" + std::to_string (knob), "Meta Knob");

        setCurrentPreset (preset);
        presetBroadcaster.triggerAsyncUpdate();
    }

    KorParam& parameter (const std::string& id)
    {
        for (auto& candidate : parameters)
            if (candidate->paramID.toStdString() == id)
                return *candidate;

        /* A mistyped id fails the test at once. */
        throw std::invalid_argument (id);
    }

    float valueOf (const std::string& id) { return parameter (id).getValue(); }
    void set (const std::string& id, float value) { parameter (id).setValue (value); }

    /** Saves the current sound under this name and waits until it is on disk and in the view. */
    std::string addAndWait (const juce::String& name)
    {
        /* If the name is refused, the id returned is that of the preset that was already current. */
        addPreset (name);
        waitForJobs (*presetList);
        return getCurrentPresetId();
    }

    juce::UndoManager undo;
    std::vector<std::unique_ptr<KorParam>> parameters;
    std::array<std::string, 8> knobNames;
};
