#include "dsp/catalogue/FilterCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
const FilterCatalogue& catalogue()
{
    static const FilterCatalogue instance;
    return instance;
}

juce::StringArray menuNames()
{
    juce::StringArray names;
    for (const auto& entry : catalogue().menuEntries)
        names.add (entry.name);
    return names;
}
} // namespace

TEST (FilterCatalogue, MenuHoldsTheAlgorithmsInBuilderOrderThenBypass)
{
    const auto names = menuNames();
    ASSERT_EQ (names.size(), 26);
    EXPECT_EQ (names[0], "Swiss Army Knife");
    EXPECT_EQ (names[25], "Bypass");
    EXPECT_LT (names.indexOf ("Dueling Bands"), names.indexOf ("Ripples"));
    EXPECT_LT (names.indexOf ("Vowel"), names.indexOf ("Ripples"));

    std::set<int> types;
    for (const auto& entry : catalogue().menuEntries)
    {
        EXPECT_LT (entry.typeId, FilterCatalogue::numTypes) << entry.name;
        EXPECT_TRUE (types.insert (entry.typeId).second) << entry.name << " repeats type " << entry.typeId;
    }
}

TEST (FilterCatalogue, TypesWithoutAnAlgorithmAreBypass)
{
    const auto& c = catalogue();
    ASSERT_EQ (c.entriesByType.size(), 64u);
    ASSERT_EQ (c.typeNames.size(), 64);

    const std::set<int> bypassTypes { 5,  11, 13, 14, 15, 17, 18, 20, 21, 22, 23,
                                      28, 29, 30, 31, 33, 37, 38, 39, 40, 43, 44 };
    for (int type = 0; type < 64; ++type)
    {
        const auto expectBypass = bypassTypes.count (type) > 0 || type >= 47;
        EXPECT_EQ (c.typeNames[type] == "Bypass", expectBypass) << type;
        EXPECT_EQ (c.typeNames[type], c.entriesByType[(size_t) type].name) << type;
        if (! expectBypass)
        {
            EXPECT_EQ (c.entriesByType[(size_t) type].typeId, type);
        }
    }

    for (const auto value : { 5.0, 4.6, 63.0, 64.0, 200.0 })
    {
        const auto& entry = c.entryFor (value);
        EXPECT_EQ (entry, c.fallbackEntry) << value;
        EXPECT_EQ (entry.name, "Bypass");
        EXPECT_EQ (entry.typeId, 63);
        EXPECT_EQ (entry.colour, 0xFF999999u);
        EXPECT_EQ (entry.cutoffLabel, "--");
        EXPECT_EQ (entry.resonanceLabel, "--");
        for (const auto& slider : entry.sliders)
            EXPECT_EQ (slider, SliderRange {});
    }

    EXPECT_EQ (c.entryFor (0.4).name, "Swiss Army Knife");
    EXPECT_EQ (c.entryFor (0.5).name, "Bread & Butter");
    EXPECT_EQ (c.entryFor (46.2).name, "yaleD opmeT");
}
