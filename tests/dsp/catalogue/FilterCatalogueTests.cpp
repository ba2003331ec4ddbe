/*
 * Pins down the contents of the filter catalogue: which types exist, what their sliders and knobs
 * show, and which icon each one draws. Most tests read a single shared instance and compare its
 * records with literal expectations, so a deliberate change to a record needs the matching change
 * here. Lookups go either by type number or by a parameter value that is rounded to one. Types
 * without an algorithm resolve to a common Bypass entry, and several checks treat that entry apart
 * from the rest.
 */
#include "dsp/catalogue/FilterCatalogue.h"
#include "dsp/catalogue/FilterIcons.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
const FilterCatalogue& catalogue()
{
    // Built on the first call and then shared by the tests. It is const, so no test can alter what
    // another one sees.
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
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ (names.size(), 26);
    EXPECT_EQ (names[0], "Swiss Army Knife");
    EXPECT_EQ (names[25], "Bypass");
    EXPECT_LT (names.indexOf ("Dueling Bands"), names.indexOf ("Ripples"));
    EXPECT_LT (names.indexOf ("Vowel"), names.indexOf ("Ripples"));

    std::set<int> types;
    for (const auto& entry : catalogue().menuEntries)
    {
        EXPECT_LT (entry.typeId, FilterCatalogue::numTypes) << entry.name;
        // insert reports false when the number is already in the set, which is how a type listed
        // twice is found.
        EXPECT_TRUE (types.insert (entry.typeId).second) << entry.name << " repeats type " << entry.typeId;
    }
}

TEST (FilterCatalogue, TypesWithoutAnAlgorithmAreBypass)
{
    const auto& c = catalogue();
    ASSERT_EQ (c.entriesByType.size(), 64u);
    ASSERT_EQ (c.typeNames.size(), 64);

    // These 22 types and the 17 from 47 to 63 are Bypass. That leaves 64 - 39 = 25 algorithms,
    // which with one Bypass entry make the 26 of the menu.
    const std::set<int> bypassTypes { 5,  11, 13, 14, 15, 17, 18, 20, 21, 22, 23,
                                      28, 29, 30, 31, 33, 37, 38, 39, 40, 43, 44 };
    for (int type = 0; type < 64; ++type)
    {
        const auto expectBypass = bypassTypes.count (type) > 0 || type >= 47;
        EXPECT_EQ (c.typeNames[type] == "Bypass", expectBypass) << type;
        EXPECT_EQ (c.typeNames[type], c.entriesByType[(size_t) type].name) << type;
        // Bypass types are left out because their entry need not carry their own number: looking
        // up type 5 yields an entry whose typeId is 63.
        if (! expectBypass)
        {
            EXPECT_EQ (c.entriesByType[(size_t) type].typeId, type);
        }
    }

    // The values cover an unused type, one that rounds to it (4.6 becomes 5), the Bypass type
    // itself, and two numbers past the end of the table.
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

    // Values go to the nearest type, with halves rounded up: 0.4 is type 0, 0.5 is type 1 and 46.2
    // is type 46.
    EXPECT_EQ (c.entryFor (0.4).name, "Swiss Army Knife");
    EXPECT_EQ (c.entryFor (0.5).name, "Bread & Butter");
    EXPECT_EQ (c.entryFor (46.2).name, "yaleD opmeT");
}

TEST (FilterCatalogue, SliderDescriptorsCarryTheirRangesTextsAndMarkers)
{
    const auto& c = catalogue();
    // The return type is spelled out because a plain lambda would return a copy of the descriptor.
    const auto slider = [&c] (int type, int index) -> const SliderRange&
    { return c.entryForType (type).sliders[(size_t) index]; };

    // The texts run through the pairs from 1:2 to 6:6 whose second number is not the smaller one:
    // 5 + 5 + 4 + 3 + 2 + 1 = 20. Index 7 is therefore 2:4, and index 14 is 4:4.
    const auto& roboType = slider (26, 0);
    EXPECT_EQ (roboType.steps, 20);
    ASSERT_EQ (roboType.valueTexts.size(), 20);
    EXPECT_EQ (roboType.valueTexts[7], "2:4");
    EXPECT_EQ (roboType.valueTexts[19], "6:6");
    ASSERT_EQ (roboType.scaleTexts.size(), 20);
    // The scale has an entry for every step, but most are blank. Dropping the blanks leaves the
    // labels that are drawn, while the two index checks below fix their positions.
    juce::StringArray labelled;
    for (const auto& text : roboType.scaleTexts)
        if (text.isNotEmpty())
            labelled.add (text);
    EXPECT_EQ (labelled, juce::StringArray ({ "1:2", "2:2", "3:3", "4:4", "5:5", "6:6" }));
    EXPECT_EQ (roboType.scaleTexts[5], "2:2");
    EXPECT_EQ (roboType.scaleTexts[14], "4:4");

    const struct
    {
        int type, index;
        const char* label;
        // A range may run downwards: CRUSH goes from 16 to 1 and STEREO from 100 to -100.
        double start, end;
        // The number of steps is independent of the number of texts: DIV has three texts in every
        // case, but three steps only in type 41.
        int steps;
        SliderDisplay marker;
        const char* firstText;
        int texts;
    } cases[] = {
        { 32, 2, "CRUSH", 16.0, 1.0, 0, SliderDisplay::offAtStart, "Off", 16 },
        { 42, 2, "STEREO", 100.0, -100.0, 0, SliderDisplay::plain, "LR", 3 },
        { 41, 3, "DIV", 1.0, 3.0, 3, SliderDisplay::plain, "d", 3 },
        { 42, 3, "DIV", 1.0, 3.0, 0, SliderDisplay::plain, "d", 3 },
        { 45, 3, "DIV", 1.0, 3.0, 0, SliderDisplay::plain, "d", 3 },
        { 46, 3, "DIV", 1.0, 3.0, 0, SliderDisplay::plain, "d", 3 },
        { 9, 0, "TYPE", 0.0, 100.0, 0, SliderDisplay::plain, "LP", 5 },
        { 0, 0, "TYPE", 1.0, 5.0, 0, SliderDisplay::plain, "LP", 5 },
        { 35, 3, "PRE DELAY", -100.0, 100.0, 0, SliderDisplay::time, "1/1", 5 },
        { 2, 1, "POLES", 1.0, 6.0, 6, SliderDisplay::plain, "Fizz", 6 },
        { 36, 0, "MODEL", 0.0, 100.0, 10, SliderDisplay::plain, "Vx3", 10 },
    };
    for (const auto& expected : cases)
    {
        const auto& s = slider (expected.type, expected.index);
        const auto where = juce::String (expected.type) + "/" + juce::String (expected.index);
        EXPECT_EQ (s.label, expected.label) << where;
        EXPECT_EQ (s.range, KorParamRange (expected.start, expected.end)) << where;
        // The length keeps its sign, so CRUSH has -15. Both ends are converted to float before the
        // subtraction, as the comparison is exact.
        EXPECT_EQ (s.range.lengthFloat, (float) expected.end - (float) expected.start) << where;
        EXPECT_EQ (s.steps, expected.steps) << where;
        EXPECT_EQ (s.displayMarker, expected.marker) << where;
        EXPECT_EQ (s.scaleTexts[0], expected.firstText) << where;
        EXPECT_EQ (s.scaleTexts.size(), expected.texts) << where;
        // In these cases one list serves as both value texts and scale labels, unlike the slider
        // with the blank labels above.
        EXPECT_EQ (s.valueTexts, s.scaleTexts) << where;
    }

    // Unused sliders hold the empty descriptor.
    for (const auto& [type, index] :
         { std::pair { 0, 3 }, { 4, 2 }, { 25, 3 }, { 6, 1 }, { 6, 2 }, { 7, 1 }, { 16, 2 } })
        EXPECT_EQ (slider (type, index), SliderRange {}) << type << "/" << index;
    // An empty descriptor has -1 steps, which tells it apart from the sliders above that are in
    // use with 0 steps.
    EXPECT_EQ (SliderRange {}.steps, -1);
    // Type 6 leaves sliders 1 and 2 empty and still uses slider 3, so the first empty slider does
    // not end the list.
    EXPECT_EQ (slider (6, 3).label, "GAIN");
}

TEST (FilterCatalogue, KnobsAndTextsFollowTheRecords)
{
    const auto& c = catalogue();
    for (const auto& entry : c.menuEntries)
    {
        // The flag and the tick count state the same fact twice and must not drift apart.
        EXPECT_EQ (entry.selfResonating, entry.selfResonanceTicks > 0) << entry.name;
        EXPECT_EQ (entry.cutoffTickCount, 41) << entry.name;
        EXPECT_EQ (entry.cutoffModulationSpan, 120) << entry.name;
        EXPECT_TRUE (entry.description.isNotEmpty()) << entry.name;
        // Bypass is exempt from taking its category's colour.
        if (entry.typeId != FilterCatalogue::bypassType)
        {
            EXPECT_EQ (entry.colour, entry.category->colour) << entry.name;
        }
    }

    const auto& delay = c.entryForType (41);
    EXPECT_EQ (delay.cutoffLabel, "TIME");
    // The scales of the two delay types end differently, so one list cannot stand in for the
    // other.
    EXPECT_EQ (delay.cutoffScaleTexts.strings.getLast(), "0");
    EXPECT_EQ (c.entryForType (42).cutoffScaleTexts.strings.getLast(), "128");
    EXPECT_EQ (delay.resonanceLabel, "FEEDBACK");
    EXPECT_TRUE (delay.selfResonating);
    EXPECT_EQ (delay.resonanceTickCount, 37);
    EXPECT_EQ (delay.category->name, "Delay");

    const auto& amp = c.entryForType (36);
    EXPECT_EQ (amp.resonanceLabel, "CABINATE");
    EXPECT_EQ (amp.resonanceScaleTexts[4], "100%");
    EXPECT_EQ (amp.cutoffLabel, "SIZE");
    EXPECT_FALSE (amp.selfResonating);
    EXPECT_TRUE (amp.saturating);
    EXPECT_FALSE (c.entryForType (4).saturating);

    const auto& resonance12 = c.entryForType (0).resonanceScaleTexts;
    // Thirteen texts, one for each number from 0 to 12, with the odd ones left blank so that index
    // and number stay equal.
    EXPECT_EQ (resonance12, juce::StringArray ({ "0", "", "2", "", "4", "", "6", "", "8", "", "10", "", "12" }));

    const auto& evil = c.entryForType (2);
    EXPECT_EQ (evil.listTitle2, "Poles");
    EXPECT_EQ (evil.listTexts2, juce::StringArray ({ "1", "2", "3", "4", "5", "6" }));
    // A list holding one empty text is not the same as an empty list, which the next check expects
    // for the second one.
    EXPECT_EQ (c.entryForType (27).listTexts1, juce::StringArray ({ "" })) << "one empty text";
    EXPECT_TRUE (c.entryForType (27).listTexts2.isEmpty());
    EXPECT_TRUE (c.entryForType (34).description.contains ("together.  When")) << "texts are kept as written";
    EXPECT_EQ (c.entryForType (12).listTitle1, "Type");

    EXPECT_EQ (c.getCategory (FilterCategory::Id::granular).name, "Granular");
    EXPECT_EQ (c.getCategory (FilterCategory::Id::phasers).colour, 0xFFDBFA73u);
}

TEST (FilterCatalogueEntry, CopiesCompareEqualFieldByField)
{
    const auto& original = catalogue().entryForType (32);
    auto copy = original;
    EXPECT_EQ (copy, original);
    EXPECT_EQ (copy.sliders[2].displayMarker, SliderDisplay::offAtStart);

    // The change sits in a field of a nested slider, so the comparison has to go all the way down
    // to notice it.
    copy.sliders[2].displayMarker = SliderDisplay::plain;
    EXPECT_NE (copy, original);

    // The target starts with another name and type, so the assignment must overwrite every field
    // that the comparison looks at.
    FilterCatalogueEntry assigned ("x", *original.category, 0);
    assigned = original;
    EXPECT_EQ (assigned, original);
}

TEST (FilterCatalogue, EveryAlgorithmHasItsOwnIconInsideTheTabBox)
{
    const auto& c = catalogue();
    // Icons are told apart by the address of their data and not by their shape. Categories are not
    // held to this: delay and granular both show the icon of type 41.
    std::set<const unsigned char*> seen;
    for (const auto& entry : c.menuEntries)
    {
        // Stops the test at a null icon, since the path below is loaded from that pointer.
        ASSERT_NE (entry.icon, nullptr) << entry.name;
        EXPECT_TRUE (seen.insert (entry.icon).second) << entry.name << " shares its icon";

        juce::Path path;
        path.loadPathFromData (entry.icon, (size_t) entry.iconSize);
        const auto bounds = path.getBounds();
        EXPECT_FALSE (path.isEmpty()) << entry.name;
        // The path is checked in its own coordinates, unscaled, against a box of 36 by 22.
        EXPECT_TRUE (juce::Rectangle<float> (0.0f, 0.0f, 36.0f, 22.0f).contains (bounds)) << entry.name;
        // 100 is roughly an eighth of the box's area of 792.
        EXPECT_GT (bounds.getWidth() * bounds.getHeight(), 100.0f) << entry.name << " is too small to see";
    }

    // Categories show the icons of their first members; every type number has a row.
    for (const auto& [id, type] : { std::pair { FilterCategory::Id::classic, 0 },
                                    { FilterCategory::Id::multiPeak, 8 },
                                    { FilterCategory::Id::phasers, 16 },
                                    { FilterCategory::Id::comb, 24 },
                                    { FilterCategory::Id::nonFilters, 35 },
                                    { FilterCategory::Id::delay, 41 },
                                    { FilterCategory::Id::granular, 41 } })
        EXPECT_EQ (c.getCategory (id).icon, c.entryForType (type).icon) << type;

    // This includes the types that are only Bypass, so a lookup by any type number finds something
    // to draw.
    for (int type = 0; type < 64; ++type)
        EXPECT_GT (filterIconForType (type).size, 0) << type;
}
