/*
 * Turns the shared preset list into the sorted, filtered view of one instance. A new search text,
 * a toggled tag and a change of the list all end in a refilter, which rebuilds the view and its
 * counts from nothing. It reads the records under the list's lock and keeps one sort key for each
 * preset that passes. The sorting then runs on those keys alone, after the lock is released.
 * Listeners are told last, when ids, counts and tags agree with each other.
 */
#include "presets/manager/PresetListFilter.h"

#include <algorithm>
#include <cstring>

// The view stays empty until the first refilter, as construction does not run one. The listener is
// the last member, so it is destroyed before the data that its callback uses.
PresetListFilter::PresetListFilter (KorPresetList& list, PresetMidiInquirer& inquirer)
    : presetList (&list), midiInquirer (&inquirer), listListener (list.broadcaster, [this] { refilter(); })
{
}

std::string PresetListFilter::toLowerAscii (std::string text)
{
    // Only A to Z are folded; the bytes of accented UTF-8 letters stay as they are, so those match
    // only in the same case.
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char> (c - 'A' + 'a');

    return text;
}

void PresetListFilter::setSearchText (std::string text)
{
    // The sort keys are lower-cased the same way, which makes the plain substring search ignore
    // ASCII case.
    searchText = toLowerAscii (std::move (text));
    refilter();
}

void PresetListFilter::toggleTagFilter (std::string tag, bool include)
{
    const auto removeFrom = [&tag] (std::vector<std::string>& tags)
    {
        const auto found = std::find (tags.begin(), tags.end(), tag);

        if (found == tags.end())
            return false;

        tags.erase (found);
        return true;
    };

    // A tag found in either list is only cleared, whatever `include` says. An excluded tag toggled
    // with include true ends up in neither list; a second call then includes it. The tag is moved
    // from only after both searches are done.
    if (! removeFrom (includeTags) && ! removeFrom (excludeTags))
        (include ? includeTags : excludeTags).push_back (std::move (tag));

    refilter();
}

bool PresetListFilter::isTagPinned (const std::string& tag) const
{
    return presetList->isTagPinned (tag);
}

namespace
{
bool passesThreeState (int filter, bool has)
{
    // 1 demands the property, -1 demands its absence, and other values let everything pass.
    return filter == 1 ? has : (filter == -1 ? ! has : true);
}
} // namespace

void PresetListFilter::refilter()
{
    presetIds.clear();
    tagCountMap.clear();

    // Pinned tags start at zero so that they are listed even when no visible preset carries them.
    for (const auto& tag : presetList->getPinnedTags())
        tagCountMap.emplace (tag, 0);

    numFavourites = numWithCC = numWithNote = 0;
    std::vector<SortKey> keys;

    {
        const juce::ScopedLock lock (presetList->presetsLock);
        keys.reserve (presetList->presets.size());

        for (const auto& [id, record] : presetList->presets)
        {
            auto key = PresetSorter::keyOf (*record);

            // A match in either the name or the author is enough.
            if (! searchText.empty() && key.lowerName.find (searchText) == std::string::npos
                && key.lowerAuthor.find (searchText) == std::string::npos)
                continue;

            const auto favourite = presetList->isFavorite (id);
            const auto hasCC = midiInquirer->presetHasMidiCC (id);
            const auto hasNote = midiInquirer->presetHasMidiNote (id);

            if (! passesThreeState (favouriteFilter, favourite) || ! passesThreeState (ccFilter, hasCC)
                || ! passesThreeState (noteFilter, hasNote))
                continue;

            const auto& tags = record->tags;
            const auto carries = [&tags] (const std::string& tag) { return tags.count (tag) > 0; };

            // A preset must carry all included tags and none of the excluded ones; empty lists
            // exclude nothing.
            if (! std::all_of (includeTags.begin(), includeTags.end(), carries)
                || std::any_of (excludeTags.begin(), excludeTags.end(), carries))
                continue;

            // Counted after the last filter, so the numbers describe the visible presets, not the
            // whole list.
            numFavourites += favourite ? 1 : 0;
            numWithCC += hasCC ? 1 : 0;
            numWithNote += hasNote ? 1 : 0;

            for (const auto& tag : record->tags)
                ++tagCountMap[tag];

            keys.push_back (std::move (key));
        }
    }

    // The keys are taken once above, so the sort looks nothing up.
    const auto sortWith = [&keys] (const PresetSorter& sorter) {
        // std::sort may leave presets that compare equal in either order.
        std::sort (keys.begin(), keys.end(),
                   [&sorter] (const auto& a, const auto& b) { return sorter.compare (a, b); });
    };

    if (sortBy == 1)
        sortWith (PresetAuthorSorter (*presetList, sortAscending));
    else if (sortBy == 2)
        sortWith (PresetDateSorter (*presetList, sortAscending));
    else
        sortWith (PresetSorter (*presetList, sortAscending));

    presetIds.reserve (keys.size());

    for (auto& key : keys)
        presetIds.push_back (std::move (key.id));

    // With bass 2, arp 2 and pad 5 the result is pad, arp, bass.
    tagCounts.clear();

    for (const auto& [tag, count] : tagCountMap)
        tagCounts.push_back ({ count, tag });

    // std::map already holds the tags in byte order; a stable sort by count keeps it among equal counts.
    std::stable_sort (tagCounts.begin(), tagCounts.end(),
                      [] (const auto& a, const auto& b) { return a.count > b.count; });

    filterBroadcaster.triggerAsyncUpdate();
}

//==============================================================================
PresetListFilter::SortKey PresetListFilter::PresetSorter::keyOf (const KorPreset& record)
{
    return { record.id, toLowerAscii (record.name), toLowerAscii (record.author),
             toSecondsSinceEpoch (record.dateModified) };
}

int PresetListFilter::PresetSorter::compareDates (const SortKey& a, const SortKey& b)
{
    // Compares instead of subtracting, since a difference of two long long values might not fit
    // the int result.
    return a.modified < b.modified ? -1 : (a.modified > b.modified ? 1 : 0);
}

namespace
{
/** Byte order: unsigned bytes, and a proper prefix first. */
int compareBytes (const std::string& a, const std::string& b)
{
    return std::string_view (a).compare (b);
}
} // namespace

bool PresetListFilter::PresetSorter::compare (const SortKey& a, const SortKey& b) const
{
    const auto byName = compareBytes (a.lowerName, b.lowerName);
    // Two presets named "lead" from seconds 100 and 200 sort in that order when ascending;
    // descending reverses the date tie-break along with the names.
    return inOrder (byName != 0 ? byName : compareDates (a, b));
}

bool PresetListFilter::PresetSorter::compare (const std::string& a, const std::string& b) const
{
    return compare (keyOf (*presetList->getPresetById (a)), keyOf (*presetList->getPresetById (b)));
}

bool PresetListFilter::PresetAuthorSorter::compare (const SortKey& a, const SortKey& b) const
{
    const auto byAuthor = compareBytes (a.lowerAuthor, b.lowerAuthor);
    // Author ties fall back to the name, not to the date.
    return inOrder (byAuthor != 0 ? byAuthor : compareBytes (a.lowerName, b.lowerName));
}

bool PresetListFilter::PresetDateSorter::compare (const SortKey& a, const SortKey& b) const
{
    return inOrder (compareDates (a, b));
}
