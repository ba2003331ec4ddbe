/*
 * Puts records straight into the preset list and checks which of them a filter lets through, in
 * what order and with what counts. The fixture waits until the list has loaded, and the tests add
 * records, set the filter's fields and compare the names behind its ids. Assigning a field changes
 * nothing until refilter() runs, while toggling a tag updates the view by itself.
 */
#include "presets/manager/PresetListFilter.h"
#include "tests/presets/PresetTestSupport.h"

namespace
{
// Answers the filter's questions about MIDI from a set of ids that a test fills in, and reports no
// notes.
struct NoAssignments : PresetMidiInquirer
{
    bool presetHasMidiCC (const std::string& id) override { return withCC.count (id) > 0; }
    bool presetHasMidiNote (const std::string&) override { return false; }
    std::unordered_set<std::string> withCC;
};

struct PresetListFilterTest : testing::Test
{
    void SetUp() override { waitUntilLoaded (*list); }

    /** Puts a record into the list, modified `secondsAgo` before a fixed moment. */
    std::string add (const std::string& name, const std::string& author = {}, int secondsAgo = 0,
                     std::unordered_set<std::string> tags = {})
    {
        KorPreset record (name);
        record.author = author;
        record.tags = std::move (tags);
        // A fixed moment keeps the dates independent of the clock; a larger secondsAgo means an
        // older record.
        toLocalTime (1'700'000'000 - secondsAgo, record.dateModified);
        return list->insertOrReplace (std::make_unique<KorPreset> (record));
    }

    std::vector<std::string> namesInView()
    {
        std::vector<std::string> names;

        for (const auto& id : filter.presetIds)
            names.push_back (list->getPresetById (id)->name);

        return names;
    }

    // Key 0 sorts by name, 1 by author and 2 by date. The fields must be set before refilter(),
    // which builds the order.
    std::vector<std::string> sortedBy (int key, bool ascending)
    {
        filter.sortBy = key;
        filter.sortAscending = ascending;
        filter.refilter();
        return namesInView();
    }

    juce::SharedResourcePointer<KorPresetList> list;
    NoAssignments inquirer;
    // Declared last because it is built from the two members above, and so it is also destroyed
    // before them.
    PresetListFilter filter { *list, inquirer };
};

using Names = std::vector<std::string>;
} // namespace

TEST_F (PresetListFilterTest, SearchMatchesNamesAndAuthorsInAnyCaseButNotTags)
{
    add ("Deep bass");
    add ("Pad", "Bassist");
    add ("Lead", "", 0, { "bass" });
    filter.setSearchText ("BASS");
    EXPECT_EQ (sortedBy (0, true), (Names { "Deep bass", "Pad" }));
}

TEST_F (PresetListFilterTest, SortsByNameAuthorOrDateInBothDirections)
{
    add ("pad", "Zed", 10);
    add ("Pad", "ann", 20);
    add ("Pa", "Ann", 5);
    add ("Lead", "zed", 30);

    EXPECT_EQ (sortedBy (0, true), (Names { "Lead", "Pa", "Pad", "pad" })); // equal names: older first
    // Descending turns the ties round as well: "pad" and "Pad" are equal in name, and now the
    // newer one comes first.
    EXPECT_EQ (sortedBy (0, false), (Names { "pad", "Pad", "Pa", "Lead" }));
    // Authors are compared without case, and equal ones are ordered by name: "Pa" comes before
    // "Pad" although it is newer.
    EXPECT_EQ (sortedBy (1, true), (Names { "Pa", "Pad", "Lead", "pad" }));
    EXPECT_EQ (sortedBy (2, true), (Names { "Lead", "Pad", "pad", "Pa" }));
    EXPECT_EQ (sortedBy (2, false), (Names { "Pa", "pad", "Pad", "Lead" }));
    // An unknown key sorts by name.
    EXPECT_EQ (sortedBy (7, true), (Names { "Lead", "Pa", "Pad", "pad" }));
}

TEST_F (PresetListFilterTest, TagsAreCountedOverTheViewWithPinnedOnesAlwaysListed)
{
    list->pinTag ("pinned");
    add ("A", "", 0, { "bass", "Warm" });
    add ("B", "", 0, { "bass", "warm" });
    add ("C", "", 0, { "lead" });
    waitForJobs (*list);

    // False excludes the tag. That hides C, so "lead" is no longer counted, while "pinned" stays
    // listed with 0. Higher counts come first, and "Warm" and "warm" are two tags.
    filter.toggleTagFilter ("lead", false);
    std::vector<std::pair<int, std::string>> counts;

    for (const auto& entry : filter.tagCounts)
        counts.emplace_back (entry.count, entry.tag);

    EXPECT_EQ (counts, (std::vector<std::pair<int, std::string>> {
                           { 2, "bass" }, { 1, "Warm" }, { 1, "warm" }, { 0, "pinned" } }));

    filter.toggleTagFilter ("lead", true); // a second toggle clears it, whatever the flag
    EXPECT_TRUE (filter.includeTags.empty() && filter.excludeTags.empty());
    // Tags match by exact case, so A with "Warm" is not shown.
    filter.toggleTagFilter ("warm", true);
    EXPECT_EQ (namesInView(), (Names { "B" }));
}

TEST_F (PresetListFilterTest, ThreeStateFiltersAndTheirCounts)
{
    const auto a = add ("A");
    const auto b = add ("B");
    add ("C");
    list->setFavorite (a, true);
    inquirer.withCC = { b };

    filter.refilter();
    EXPECT_EQ (filter.numFavourites, 1);
    EXPECT_EQ (filter.numWithCC, 1);

    // 1 asks for the property, -1 for its absence and 0 for neither; a value such as 5 acts like
    // 0. Both filters must agree: { -1, 1 } leaves B, which has a CC and is no favourite.
    for (const auto& [favourite, cc, expected] : std::initializer_list<std::tuple<int, int, Names>> {
             { 1, 0, { "A" } },
             { -1, 0, { "B", "C" } },
             { 0, -1, { "A", "C" } },
             { -1, 1, { "B" } },
             { 5, 5, { "A", "B", "C" } },
         })
    {
        filter.favouriteFilter = favourite;
        filter.ccFilter = cc;
        EXPECT_EQ (sortedBy (0, true), expected) << favourite << " " << cc;
    }
}
