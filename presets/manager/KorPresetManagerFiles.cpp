// Import and export: the choosers on the message thread, the work on the preset list's worker.

#include "presets/manager/KorPresetManager.h"

#include "presets/files/PresetFiles.h"
#include "presets/manager/PresetUndoActions.h"

namespace
{
juce::File desktopFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
}
} // namespace

juce::File KorPresetManager::exportStartFile (const std::string& name)
{
    // The whole name is kept ("Lead 1.5" proposes "Lead 1.5.zip").
    const auto legalName = PresetFiles::makeLegalName (juce::String::fromUTF8 (name.c_str()));
    return PresetFiles::childForName (desktopFolder(), legalName + ".zip", "zip");
}

void KorPresetManager::importPresetsWUndo()
{
    if (importChooser == nullptr)
        importChooser = std::make_unique<juce::FileChooser> ("Import Presets", desktopFolder(), "*.preset;*.zip", true);

    importChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                                    | juce::FileBrowserComponent::canSelectMultipleItems,
                                [this] (const juce::FileChooser& chooser)
                                {
                                    if (! chooser.getResults().isEmpty())
                                        importPresetFiles (chooser.getResults());
                                });
}

void KorPresetManager::importPresetFiles (const juce::Array<juce::File>& files)
{
    presetList->addJob (new ImportPresetsWUndoJob (*presetList, files, importOwner), true);
}

void KorPresetManager::addImportedPresets (std::vector<std::unique_ptr<KorPreset>> records)
{
    clearSelection();
    undoManager->beginNewTransaction ("Add Presets");
    auto loadNext = true;

    for (auto& record : records)
    {
        undoManager->perform (new AddKorPresetUndoAction (*this, std::move (record), loadNext));
        loadNext = false;
    }
}

void KorPresetManager::launchExportChooser (const juce::File& startFile,
                                            std::function<std::unordered_set<std::string>()> ids)
{
    // Replacing the chooser closes a dialog that an earlier export left open.
    exportChooser = std::make_unique<juce::FileChooser> ("Export Presets", startFile, "*.zip", true);
    exportChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                    | juce::FileBrowserComponent::warnAboutOverwriting,
                                [this, ids = std::move (ids)] (const juce::FileChooser& chooser)
                                {
                                    const auto target = chooser.getResult();

                                    if (target != juce::File())
                                        presetList->exportPresets (ids(), target);
                                });
}

void KorPresetManager::exportSelectedPresets()
{
    const auto first = selectionOrder.empty() ? std::string() : selectionOrder.front();
    const auto startFile =
        presetExists (first) ? exportStartFile (presetList->getPresetById (first)->name) : desktopFolder();
    launchExportChooser (startFile, [this] { return selectedPresets; });
}

void KorPresetManager::exportPresetsInTag (const std::string& tag)
{
    launchExportChooser (
        exportStartFile (tag), [this]
        { return std::unordered_set<std::string> (presetFilter.presetIds.begin(), presetFilter.presetIds.end()); });
}
