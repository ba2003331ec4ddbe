/*
 * Builds the table of filter algorithms once, in the constructor, from constant rows of text and
 * numbers. Categories come first, then the fallback entry, then the menu list, and last a table
 * indexed by type number that copies the menu entries over a background of fallbacks. Lookups
 * afterwards only index that table, and a number outside its range yields the fallback.
 */
#include "dsp/catalogue/FilterCatalogue.h"

#include "dsp/catalogue/FilterCatalogueContents.h"
#include "dsp/catalogue/FilterIcons.h"

#include <map>
#include <stdexcept>

namespace
{
constexpr std::uint32_t bypassColour = 0xFF999999;

juce::StringArray textsOf (const char* joined)
{
    if (joined == nullptr)
        return {};

    juce::StringArray texts;
    // Each pass adds the text before the first separator and drops it, so "a||b" gives "a", an
    // empty text and "b". Empty texts must stay, as they hold positions on a scale.
    for (auto text = juce::String::fromUTF8 (joined);; text = text.fromFirstOccurrenceOf ("|", false, false))
    {
        texts.add (text.upToFirstOccurrenceOf ("|", false, false));
        if (! text.containsChar ('|'))
            return texts;
    }
}

juce::String textOf (const char* text)
{
    return juce::String::fromUTF8 (text);
}

FilterCategory categoryOf (const CategoryRow& row)
{
    const auto icon = filterIconForType (row.iconType);
    return { textOf (row.name), row.colour, icon.data, icon.size };
}
} // namespace

// getCategory indexes by the enum's value, so the category rows must stand in the order of
// FilterCategory::Id. The categories are declared before fallbackEntry, so they exist when its
// initialiser looks one up.
FilterCatalogue::FilterCatalogue()
    : categories { categoryOf (categoryRows[0]), categoryOf (categoryRows[1]), categoryOf (categoryRows[2]),
                   categoryOf (categoryRows[3]), categoryOf (categoryRows[4]), categoryOf (categoryRows[5]),
                   categoryOf (categoryRows[6]) },
      fallbackEntry ("Bypass", getCategory (FilterCategory::Id::nonFilters), bypassType)
{
    std::map<ScaleList, juce::StringArray> scaleLists { { ScaleList::none, {} } };
    for (const auto& row : scaleListRows)
        scaleLists[row.list] = textsOf (row.texts);

    const auto entryOf = [&] (const RecordRow& row)
    {
        FilterCatalogueEntry entry (textOf (row.name), getCategory (row.category), row.typeId);
        if (row.saturating)
            entry.setSaturating();

        entry.setCutoffLabel (textOf (row.cutoffLabel), scaleLists[row.cutoffScale]);
        entry.setResonanceLabel (textOf (row.resonanceLabel), scaleLists[row.resonanceScale], row.resonanceTicks,
                                 row.selfResonanceTicks);

        for (const auto& slider : sliderRows)
        {
            if (slider.typeId != row.typeId)
                continue;

            const auto scale = textsOf (slider.scaleTexts);
            const auto values = slider.valueTexts != nullptr ? textsOf (slider.valueTexts) : scale;
            // The index goes unchecked into an array of four, so a row's slider must be 0 to 3.
            auto& descriptor = entry.sliders[static_cast<std::size_t> (slider.slider)];
            descriptor = SliderRange ({ slider.start, slider.end }, slider.steps, scale, values, textOf (slider.label));
            // Set after the assignment above, which replaces the whole descriptor.
            descriptor.displayMarker = slider.marker;
        }

        entry.setTexts (textOf (row.description), textOf (row.listTitle1), textsOf (row.listTexts1),
                        textOf (row.listTitle2), textsOf (row.listTexts2));
        return entry;
    };

    const auto& bypassRow = recordRows.back();
    auto bypass = entryOf (bypassRow);
    bypass.colour = bypassColour;
    // Must be complete before buildTypeTable copies it into the unused type numbers.
    setFallbackEntry (bypass);

    for (const auto& row : recordRows)
        if (row.typeId != bypassType)
            addToMenuList (entryOf (row));

    addToMenuList (fallbackEntry);
    buildTypeTable();
}

const FilterCatalogueEntry& FilterCatalogue::entryFor (double selectedFilterValue) const noexcept
{
    // Halves round up: 62.5 gives 63, while 63.5 gives 64 and so the fallback.
    const auto rounded = std::floor (selectedFilterValue + 0.5);
    // The range is tested before the cast because converting NaN or a huge double to int is
    // undefined; both fail the test and become -1.
    return entryForType (rounded >= 0.0 && rounded < numTypes ? static_cast<int> (rounded) : -1);
}

const FilterCatalogueEntry& FilterCatalogue::entryForType (int typeId) const noexcept
{
    if (typeId < 0 || typeId >= numTypes)
        return fallbackEntry;

    return entriesByType[static_cast<std::size_t> (typeId)];
}

void FilterCatalogue::addToMenuList (const FilterCatalogueEntry& entry)
{
    menuEntries.push_back (entry);
}

void FilterCatalogue::setFallbackEntry (const FilterCatalogueEntry& entry)
{
    fallbackEntry = entry;
}

void FilterCatalogue::buildTypeTable()
{
    // Entries have no default constructor, so resize needs a value, and type numbers that no menu
    // entry claims keep it.
    entriesByType.resize (numTypes, fallbackEntry);

    for (const auto& entry : menuEntries)
    {
        if (entry.typeId < 0 || entry.typeId >= numTypes)
            throw std::out_of_range ("filter type number out of range");

        // If two entries share a type number, the later one in the menu wins.
        entriesByType[static_cast<std::size_t> (entry.typeId)] = entry;
    }

    // Appends one name per type number, so this may run only once.
    for (const auto& entry : entriesByType)
        typeNames.add (entry.name);
}
