#pragma once

#include "presets/list/KorPresetList.h"
#include "presets/record/KorPreset.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <string>

class KorPresetManager;

/** Applies a preset; undo brings back the sound from before, unsaved changes included. */
class LoadPresetUndoAction : public juce::UndoableAction
{
public:
    LoadPresetUndoAction (KorPresetManager& manager, const KorPreset& preset);
    bool perform() override;
    bool undo() override;

private:
    KorPresetManager& manager;
    std::unique_ptr<KorPreset> snapshot;
    KorPreset preset;
};

/** Adds a preset to the list (saving it) and selects it, and loads it when asked. Undo removes it again, or
    brings back the preset of the same id that it replaced. */
class AddKorPresetUndoAction : public juce::UndoableAction
{
public:
    AddKorPresetUndoAction (KorPresetManager& manager, std::unique_ptr<KorPreset> preset, bool load);
    bool perform() override;
    bool undo() override;

private:
    KorPresetManager& manager;
    std::unique_ptr<KorPreset> snapshot;
    std::unique_ptr<KorPreset> preset;
    bool load;
    KorPresetList::Record replaced;
};

/** Removes a preset (its file goes to the recycle bin); undo adds it back as it was. */
class DeletePresetUndoAction : public juce::UndoableAction
{
public:
    DeletePresetUndoAction (KorPresetManager& manager, const KorPreset& preset);
    bool perform() override;
    bool undo() override;

private:
    KorPresetManager& manager;
    KorPreset preset;
};

/** Replaces a stored preset with another record of the same id, stamped with the time of the change. */
class OverwritePresetUndoAction : public juce::UndoableAction
{
public:
    OverwritePresetUndoAction (KorPresetManager& manager, const KorPreset& oldPreset, const KorPreset& newPreset);
    bool perform() override;
    bool undo() override;

private:
    void replaceWith (const KorPreset& record);

    KorPresetManager& manager;
    KorPreset oldPreset;
    KorPreset newPreset;
    bool nameChanged;
};

class PinTagUndoAction : public juce::UndoableAction
{
public:
    PinTagUndoAction (KorPresetList& list, std::string tag);
    bool perform() override;
    bool undo() override;

private:
    KorPresetList& presetList;
    std::string tag;
};

class UnpinTagUndoAction : public juce::UndoableAction
{
public:
    UnpinTagUndoAction (KorPresetList& list, std::string tag);
    bool perform() override;
    bool undo() override;

private:
    KorPresetList& presetList;
    std::string tag;
};
