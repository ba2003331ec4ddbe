#pragma once

#include "core/util/TypedBroadcaster.h"
#include "presets/list/KorPresetList.h"

#include <map>
#include <string>
#include <vector>

/** Answers whether a preset has a MIDI controller value or a note assigned. */
class PresetMidiInquirer
{
public:
    virtual ~PresetMidiInquirer() = default;
    virtual bool presetHasMidiCC (const std::string& id) = 0;
    virtual bool presetHasMidiNote (const std::string& id) = 0;
};

/** An entry of the tags panel. */
struct TagCount
{
    int count = 0;
    std::string tag;
};

/** The view of the shared preset list that one instance shows: searched, filtered, counted and sorted.

    Message thread only. The browser sets the sort and filter members directly and calls refilter; the view,
    the counts and the tag list are read after the broadcaster fired.
*/
class PresetListFilter
{
public:
    PresetListFilter (KorPresetList& list, PresetMidiInquirer& inquirer);
    virtual ~PresetListFilter() = default;

    void refilter();
    void setSearchText (std::string text);

    /** Clears the tag when it is in either list, otherwise adds it to the include or the exclude list. */
    void toggleTagFilter (std::string tag, bool include);
    bool isTagPinned (const std::string& tag) const;

    //==============================================================================
    /** What a sort compares of one preset, taken once per refilter. */
    struct SortKey
    {
        std::string id;
        std::string lowerName;
        std::string lowerAuthor;
        long long modified = 0;
    };

    /** Name order, ties broken by modification date; the derived sorters order by author or date. */
    class PresetSorter
    {
    public:
        PresetSorter (KorPresetList& list, bool ascending) : presetList (&list), ascending (ascending) {}
        virtual ~PresetSorter() = default;

        /** True when preset a goes before preset b. */
        virtual bool compare (const SortKey& a, const SortKey& b) const;

        /** The same, for two ids looked up in the list (an unknown id compares as the default record). */
        bool compare (const std::string& a, const std::string& b) const;

        static SortKey keyOf (const KorPreset& record);

    protected:
        bool inOrder (int comparison) const { return ascending ? comparison < 0 : comparison > 0; }
        static int compareDates (const SortKey& a, const SortKey& b);

        KorPresetList* presetList;
        bool ascending;
    };

    class PresetAuthorSorter : public PresetSorter
    {
    public:
        using PresetSorter::compare;
        using PresetSorter::PresetSorter;
        bool compare (const SortKey& a, const SortKey& b) const override;
    };

    class PresetDateSorter : public PresetSorter
    {
    public:
        using PresetSorter::compare;
        using PresetSorter::PresetSorter;
        bool compare (const SortKey& a, const SortKey& b) const override;
    };

    //==============================================================================
    TypedBroadcaster<void> filterBroadcaster;

    int sortBy = 0; ///< 0 name, 1 author, 2 modification date; anything else sorts by name
    bool sortAscending = true;

    KorPresetList* presetList;
    PresetMidiInquirer* midiInquirer;

    std::vector<std::string> presetIds;
    std::map<std::string, int> tagCountMap;
    std::vector<TagCount> tagCounts;

    std::string searchText;
    std::vector<std::string> includeTags;
    std::vector<std::string> excludeTags;

    /** 1: only presets that are favourites (have a controller value, have a note); -1: only those that are not. */
    int favouriteFilter = 0;
    int ccFilter = 0;
    int noteFilter = 0;

    int numFavourites = 0;
    int numWithCC = 0;
    int numWithNote = 0;

    static std::string toLowerAscii (std::string text);

private:
    TypedListener<void> listListener;
};
