#pragma once

#include "dsp/catalogue/SliderRange.h"

#include <array>
#include <cstdint>
#include <vector>

/** One of the seven groups of the filter menu. */
struct FilterCategory
{
    enum class Id
    {
        classic,
        multiPeak,
        phasers,
        comb,
        nonFilters,
        delay,
        granular,
    };

    juce::String name;
    std::uint32_t colour = 0;            ///< ARGB, copied into every entry of the category
    const unsigned char* icon = nullptr; ///< a path in `juce::Path::loadPathFromData` form
    int iconSize = 0;
};

/** The record of one filter algorithm (or of "Bypass"): names, texts of the editor, the cutoff and resonance
    captions and scales, and the descriptors of the slot's Slider A to D. A value type. */
struct FilterCatalogueEntry
{
    FilterCatalogueEntry (const juce::String& name, const FilterCategory& category, int typeId);

    void setSaturating();
    /** Also sets 41 ticks and a cutoff modulation span of 120. */
    void setCutoffLabel (const juce::String& label, const juce::StringArray& scaleTexts);
    void setResonanceLabel (const juce::String& label, const juce::StringArray& scaleTexts, int tickCount,
                            int selfResonanceTickCount);
    void setTexts (const juce::String& description, const juce::String& title1, const juce::StringArray& texts1,
                   const juce::String& title2, const juce::StringArray& texts2);

    bool operator== (const FilterCatalogueEntry&) const = default;

    juce::String name;
    const FilterCategory* category;
    juce::String description;
    juce::String listTitle1, listTitle2;
    juce::StringArray listTexts1, listTexts2;
    juce::String cutoffLabel;
    juce::StringArray cutoffScaleTexts;
    int cutoffTickCount = 41;
    int cutoffModulationSpan = 1; ///< the number shown for a full-scale cutoff modulation amount
    juce::String resonanceLabel;
    juce::StringArray resonanceScaleTexts;
    int resonanceTickCount = 41;
    int selfResonanceTicks = 0;  ///< how many of the last ticks mark the self-resonating zone
    bool selfResonating = false; ///< the resonance may go above 1.0; true exactly when selfResonanceTicks > 0
    bool saturating = false;
    std::array<SliderRange, 4> sliders; ///< Slider A, B, C, D
    int typeId;
    std::uint32_t colour; ///< ARGB
    const unsigned char* icon;
    int iconSize;
};

/** Every filter algorithm that a slot can run, by type number 0 to 63 and in menu order. Immutable once built,
    so that the audio thread and the editor read it without locks. */
class FilterCatalogue
{
public:
    static constexpr int numTypes = 64;
    static constexpr int bypassType = 63;

    FilterCatalogue();

    /** The entry of a "Selected Filter" value: the type number is the value rounded; above 63 it is the
        fallback entry ("Bypass"). */
    const FilterCatalogueEntry& entryFor (double selectedFilterValue) const noexcept;

    /** The entry of a type number; numbers outside 0 to 63 give the fallback entry. */
    const FilterCatalogueEntry& entryForType (int typeId) const noexcept;

    const FilterCategory& getCategory (FilterCategory::Id id) const noexcept
    {
        return categories[static_cast<std::size_t> (id)];
    }

    std::array<FilterCategory, 7> categories;
    std::vector<FilterCatalogueEntry> menuEntries;   ///< the 25 algorithms in menu order, then "Bypass"
    std::vector<FilterCatalogueEntry> entriesByType; ///< exactly 64; element i is the entry of type i
    juce::StringArray typeNames;                     ///< the 64 names of entriesByType
    FilterCatalogueEntry fallbackEntry;              ///< "Bypass", type 63

private:
    void addToMenuList (const FilterCatalogueEntry& entry);
    void setFallbackEntry (const FilterCatalogueEntry& entry);
    void buildTypeTable();

    JUCE_DECLARE_NON_COPYABLE (FilterCatalogue)
};
