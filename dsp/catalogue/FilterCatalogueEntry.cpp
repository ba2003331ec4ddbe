/*
 * Builds a catalogue entry in steps: the constructor sets its identity, colour and icon from the
 * category and type number, and the setters then add the cutoff, resonance and list texts.
 */
#include "dsp/catalogue/FilterCatalogue.h"
#include "dsp/catalogue/FilterIcons.h"

// The entry keeps the address of the category, so the category must outlive it.
FilterCatalogueEntry::FilterCatalogueEntry (const juce::String& entryName, const FilterCategory& entryCategory,
                                            int type)
    : name (entryName), category (&entryCategory), typeId (type), colour (entryCategory.colour)
{
    const auto picture = filterIconForType (type);
    icon = picture.data;
    iconSize = picture.size;
}

void FilterCatalogueEntry::setSaturating()
{
    saturating = true;
}

void FilterCatalogueEntry::setCutoffLabel (const juce::String& label, const juce::StringArray& scaleTexts)
{
    cutoffLabel = label;
    cutoffScaleTexts = scaleTexts;
    // Tick count and modulation span are fixed here; callers choose only the caption and the scale
    // texts.
    cutoffTickCount = 41;
    cutoffModulationSpan = 120;
}

void FilterCatalogueEntry::setResonanceLabel (const juce::String& label, const juce::StringArray& scaleTexts,
                                              int tickCount, int selfResonanceTickCount)
{
    resonanceLabel = label;
    resonanceScaleTexts = scaleTexts;
    resonanceTickCount = tickCount;
    selfResonanceTicks = selfResonanceTickCount;
    // The flag is derived from the count: 0 ticks clears it, 1 or more sets it.
    selfResonating = selfResonanceTickCount > 0;
}

void FilterCatalogueEntry::setTexts (const juce::String& text, const juce::String& title1,
                                     const juce::StringArray& texts1, const juce::String& title2,
                                     const juce::StringArray& texts2)
{
    description = text;
    listTitle1 = title1;
    listTexts1 = texts1;
    listTitle2 = title2;
    listTexts2 = texts2;
}
