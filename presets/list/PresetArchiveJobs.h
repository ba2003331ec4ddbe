#pragma once

#include "presets/list/KorPresetList.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

/** Writes a set of presets into one ZIP archive: one entry per preset, its text followed by a NUL byte. */
class ExportPresetsJob : public juce::ThreadPoolJob
{
public:
    ExportPresetsJob (KorPresetList& list, std::unordered_set<std::string> ids, juce::File target);
    JobStatus runJob() override;

    /** The archive's bytes; nothing when the job was told to stop. */
    static std::optional<std::string> buildArchive (KorPresetList& list, const std::unordered_set<std::string>& ids,
                                                    const std::function<bool()>& mustStop);

private:
    KorPresetList& presetList;
    std::unordered_set<std::string> presetIds;
    juce::File targetFile;
};

/** Reads preset files and ZIP archives on the list's worker, and hands every acceptable preset, tagged "imported",
    to the message thread, where the owner adds them all in one undoable step.

    The owner's token stops the job, and keeps its results from being delivered, once the owner has gone.
*/
class ImportPresetsWUndoJob : public juce::ThreadPoolJob
{
public:
    using Records = std::vector<std::unique_ptr<KorPreset>>;

    struct Owner
    {
        std::atomic<bool> gone { false };
        std::function<void (Records)> finish; ///< called on the message thread while the owner lives
    };

    ImportPresetsWUndoJob (KorPresetList& list, juce::Array<juce::File> files, std::shared_ptr<Owner> owner);
    JobStatus runJob() override;

    /** The acceptable presets of the files, in order, each with "my presets" erased and "imported" added. */
    static Records readPresets (const juce::Array<juce::File>& files, const std::function<bool()>& mustStop);

private:
    bool mustStop();

    KorPresetList& presetList;
    juce::Array<juce::File> filesToImport;
    std::shared_ptr<Owner> importOwner;
};
