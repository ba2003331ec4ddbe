#pragma once

#include "core/params/KorParam.h"
#include "core/util/BoundedJson.h"
#include "core/util/SafeAsyncFunction.h"
#include "core/util/TypedBroadcaster.h"
#include "presets/list/KorPresetList.h"
#include "presets/list/PresetArchiveJobs.h"
#include "presets/manager/PresetListFilter.h"
#include "presets/record/KorPreset.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/** The preset side of the audio processor, which derives from it and supplies capturing and applying presets.

    Every operation here runs on the message thread, except `recallPresetFromCC` and `recallPresetFromNote`,
    which the audio thread calls. Operations that the user can undo are named transactions of the processor's
    undo manager; favourites, the selection, MIDI assignments and exports are not undoable.
*/
class KorPresetManager : public PresetMidiInquirer
{
public:
    explicit KorPresetManager (juce::UndoManager* undoManagerToUse);
    ~KorPresetManager() override;

    bool presetHasMidiCC (const std::string& id) override;
    bool presetHasMidiNote (const std::string& id) override;

    /** A new record with this name, holding the current parameter values and meta-knob names. */
    virtual std::unique_ptr<KorPreset> capturePreset (const std::string& name) = 0;

    /** Sets the unlocked parameters (all of them when `fromState`) from the record, makes it the current preset
        and fires `presetBroadcaster`; does nothing for a record that is not compatible. */
    virtual void applyPreset (const KorPreset& preset, bool fromState) = 0;

    /** Everything `applyPreset` does but set values, for a record whose values a MIDI recall has already set
        on the audio thread: it becomes the current preset with its knob names, and the editor and the host
        are told. Values changed since the recall (a learned controller in the same block, automation) stay. */
    virtual void adoptRecalledPreset (const KorPreset& preset) = 0;

    /** True when the record was written by this product. */
    virtual bool isCompatiblePreset (const KorPreset& preset);

    //==============================================================================
    /** Keeps every parameter that is a KorParam, in the processor's order. */
    void setParameters (const juce::Array<juce::AudioProcessorParameter*>& parameters);

    void loadPreset (const KorPreset& preset);

    /** Saves the current sound as a new preset; a name of nothing but hyphens, apostrophes and blanks is refused. */
    void addPreset (const juce::String& name);
    void deleteSelectedPresets();

    /** Replaces the stored preset of `oldPreset`'s id with `newPreset` (the current sound, for example); nothing
        when the list holds no such id. A change of name, author, description or tags goes through the operations
        below instead: they start from the stored record, not from a copy that may hold another sound. */
    void overwritePreset (const KorPreset& oldPreset, const KorPreset& newPreset);

    /** Edits one field of the stored preset with this id ("Overwrite Preset"); nothing when the list holds none. */
    void renamePreset (const std::string& id, const std::string& name);
    void setPresetAuthor (const std::string& id, const std::string& author);
    void setPresetDescription (const std::string& id, const std::string& description);

    void loadNextPreset();
    void loadPreviousPreset();

    /** The current sound as a record with this name and id. */
    std::unique_ptr<KorPreset> createPresetSnapshot (const std::string& name, const std::string& id);

    bool isCurrentPreset (const std::string& id) const;

    /** The current preset's record, and its id. Any thread but the audio thread: a host may save or restore the
        state on a thread of its own while the editor reads them. */
    KorPreset getCurrentPreset() const;
    std::string getCurrentPresetId() const;
    std::string getCurrentPresetName() const;

    /** Makes a copy of this record the current preset, without telling anyone. Any thread but the audio thread. */
    void setCurrentPreset (const KorPreset& record);
    bool presetExists (const std::string& id) const;

    /** Tells the host of every value that a preset load set silently. */
    void notifyHostOfChangedParameters();

    //==============================================================================
    void addTagToPreset (const KorPreset& preset, const std::string& tag);
    void removeTagFromPreset (const KorPreset& preset, const std::string& tag);
    void addTagToCurrentPreset (const std::string& tag);
    void addTagToSelectedPresets (const std::string& tag);
    void removeTagFromSelectedPresets (const std::string& tag);
    void pinTag (const std::string& tag);
    void unpinTag (const std::string& tag);

    bool isFavorite (const std::string& id) const;
    void addFavorite (const std::string& id);
    void removeFavorite (const std::string& id);
    void addSelectedToFavorites();
    void removeSelectedFromFavorites();

    void clearSelection();
    void selectAll();
    void selectPreset (const std::string& id);
    void deselectPreset (const std::string& id);
    void selectRangeTo (const std::string& id);
    bool isSelected (const std::string& id) const;

    //==============================================================================
    void assignPresetToCC (const std::string& id, int value);
    void assignPresetToNote (const std::string& id, int note);
    void removePresetCCAssignment (const std::string& id, bool notify);
    void removePresetNoteAssignment (const std::string& id, bool notify);
    int getPresetCC (const std::string& id) const;
    int getPresetNote (const std::string& id) const;

    /** Adds "presetMIDIAssignments" to a saved state. */
    void writeMidiAssignments (json& state) const;

    /** Replaces every assignment with those of a saved state (none when it holds none). Malformed pairs are skipped. */
    void readMidiAssignments (const json& state);

    /** Adds "Lock-" and the parameter's ID for every locked parameter. */
    void writeLockState (json& state) const;

    /** Locks every parameter that a saved state names; tells every lock listener. */
    void readLockState (const json& state);

    /** Audio thread: sets the unlocked parameters to the prepared values of the preset assigned to this
        controller value (or note), when that preset is loaded. Never allocates or locks. The current preset,
        the knob names and the host follow on the message thread. True when a preset was recalled. */
    bool recallPresetFromCC (int value) noexcept;
    bool recallPresetFromNote (int note) noexcept;

    //==============================================================================
    void importPresetsWUndo();
    void importPresetFiles (const juce::Array<juce::File>& files);
    void exportSelectedPresets();
    void exportPresetsInTag (const std::string& tag);

    /** The file that the export chooser proposes: named after `name`, ending in ".zip", on the desktop. */
    static juce::File exportStartFile (const std::string& name);

    /** The presets of one import, added as one undoable step "Add Presets"; the first one is loaded. */
    void addImportedPresets (std::vector<std::unique_ptr<KorPreset>> records);

    //==============================================================================
    juce::SharedResourcePointer<KorPresetList> presetList;

    std::unordered_set<std::string> selectedPresets;
    std::vector<std::string> selectionOrder;
    bool keepSelectionOnce = false;

    PresetListFilter presetFilter;
    juce::UndoManager* undoManager;
    std::vector<KorParam*> presetParams;

    std::unique_ptr<juce::FileChooser> importChooser;
    std::unique_ptr<juce::FileChooser> exportChooser;

    std::string defaultAuthor;
    juce::TextEditor::LengthAndCharacterRestriction nameRestriction;
    juce::TextEditor::LengthAndCharacterRestriction descriptionRestriction;

    /** Guards the four maps: a host may restore a saved state on a thread of its own. Never held while another
        lock is taken. */
    mutable juce::CriticalSection assignmentsLock;
    std::unordered_map<int, std::string> ccToPreset;
    std::unordered_map<int, std::string> noteToPreset;
    std::unordered_map<std::string, int> presetToCC;
    std::unordered_map<std::string, int> presetToNote;

    TypedBroadcaster<void> presetBroadcaster;
    SafeAsyncFunction hostNotifier;

protected:
    /** A preset applied while a MIDI recall still waits for the message thread replaces that recall: the
        message thread then makes nothing current. Any thread. */
    void supersedePendingRecall() noexcept { pendingRecall.store (0); }

private:
    mutable juce::CriticalSection currentPresetLock; // never held while another lock is taken
    KorPreset currentPreset;

    /** What the audio thread needs to recall presets: per controller value and note, the values of the assigned
        preset, one per parameter of the manager, prepared on the message thread and never changed afterwards. */
    struct RecallTable
    {
        static constexpr int numNumbers = 128;

        struct Entry
        {
            std::string id;
            KorPresetList::Record source;
            std::vector<float> values;
        };

        std::uint64_t generation = 0;
        std::array<int, numNumbers> byController {};
        std::array<int, numNumbers> byNote {};
        std::vector<Entry> entries;
    };

    void loadNeighbour (bool forward);
    void editStoredPreset (const std::string& id, const std::function<void (KorPreset&)>& edit);
    void changeTagOfSelection (const std::string& tag, bool add, const char* transactionName);
    void assign (std::unordered_map<int, std::string>& toPreset, std::unordered_map<std::string, int>& fromPreset,
                 const std::string& id, int number);
    void assignUnlocked (std::unordered_map<int, std::string>& toPreset,
                         std::unordered_map<std::string, int>& fromPreset, const std::string& id, int number);
    void readMidiAssignmentsUnlocked (const json& state);
    bool removeAssignment (std::unordered_map<int, std::string>& toPreset,
                           std::unordered_map<std::string, int>& fromPreset, const std::string& id);
    void assignmentsChanged();
    void rebuildRecallTable();
    void retireRecallTables();
    void finishRecall();
    bool recall (bool byController, int number) noexcept;
    void launchExportChooser (const juce::File& startFile, std::function<std::unordered_set<std::string>()> ids);

    juce::CriticalSection recallTablesLock; // guards the tables and their generation; never held while another is taken
    std::vector<std::unique_ptr<RecallTable>> recallTables; // the newest last; older ones until the audio thread let go
    std::atomic<const RecallTable*> currentRecallTable { nullptr };
    std::atomic<std::uint64_t> recallTableSeen { 0 };
    std::atomic<std::uint64_t> pendingRecall { 0 };
    std::uint64_t recallGeneration = 0;
    SafeAsyncFunction recallFinisher;

    std::shared_ptr<ImportPresetsWUndoJob::Owner> importOwner;
    TypedListener<void> filterListener;

    JUCE_DECLARE_NON_COPYABLE (KorPresetManager)
};
