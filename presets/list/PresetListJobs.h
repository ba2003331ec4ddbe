#pragma once

#include "presets/list/KorPresetList.h"

#include <string>
#include <vector>

/** The initial load: pinned tags, favourites, then every preset file of the presets folder. */
class InitKorPresetListJob : public juce::ThreadPoolJob
{
public:
    explicit InitKorPresetListJob (KorPresetList& list);
    JobStatus runJob() override;

private:
    KorPresetList& presetList;
};

/** Writes one record to its file: a new, numbered file for a new preset, its own file for one that existed. */
class SaveKorPresetJob : public juce::ThreadPoolJob
{
public:
    enum class Target
    {
        newFile,    ///< the first free file named after the preset
        ownFile,    ///< the file it came from, while that still holds this preset
        renamedFile ///< a new file named after the preset; the old one goes to the recycle bin afterwards
    };

    SaveKorPresetJob (KorPresetList& list, KorPresetList::Record record, Target target);
    JobStatus runJob() override;

private:
    juce::File chooseTarget (const juce::File& ownFile) const;

    KorPresetList::Record preset;
    KorPresetList& presetList;
    Target target;
};

/** Moves a forgotten preset's file to the recycle bin, if that file still holds the preset. */
class DeleteKorPresetFileJob : public juce::ThreadPoolJob
{
public:
    DeleteKorPresetFileJob (KorPresetList& list, std::string id);
    JobStatus runJob() override;

private:
    KorPresetList& presetList;
    std::string presetId;
};

/** Merges one favourite change into the favourites file, under the data folder's lock. */
class SaveFavPresetsJob : public juce::ThreadPoolJob
{
public:
    SaveFavPresetsJob (KorPresetList& list, juce::File target, std::string id, bool isFavourite);
    JobStatus runJob() override;

private:
    KorPresetList& presetList;
    juce::File file;
    std::string presetId;
    bool add;
};

/** Merges one pinned-tag change into the pinned-tags file, under the data folder's lock. */
class SavePinnedTagsJob : public juce::ThreadPoolJob
{
public:
    SavePinnedTagsJob (KorPresetList& list, juce::File target, std::string tag, bool pinned);
    JobStatus runJob() override;

private:
    KorPresetList& presetList;
    juce::File file;
    std::string pinnedTag;
    bool add;
};

//==============================================================================
/** The two small files. Favourites: each id followed by a comma. Pinned tags: {"tags":[...]} in byte order. */
struct PresetListFiles
{
    static std::vector<std::string> parseFavorites (const std::string& text);
    static std::string writeFavorites (const std::vector<std::string>& ids);

    /** The tags read before anything unreadable. */
    static std::vector<std::string> parsePinnedTags (const std::string& text);
    static std::string writePinnedTags (const std::set<std::string>& tags);

    /** Adds or removes one id in the file on disk; true when the file then holds the change. */
    static bool mergeFavorite (const juce::File& file, const std::string& id, bool add);
    static bool mergePinnedTag (const juce::File& file, const std::string& tag, bool add);

    /** Writes a preset file: the text with an indentation of 4 and CR LF line breaks. On failure the old file stays. */
    static bool writePreset (const juce::File& file, const KorPreset& record);

    /** The text as written to disk: every lone line feed as CR LF. */
    static std::string withCrLf (std::string_view text);
};
