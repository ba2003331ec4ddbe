#pragma once

#include "ui/kit/ColorSlotTable.h"

#include <optional>

/** Static text in the look-and-feel's typeface. Takes no clicks. */
class BasicLabel : public BaseColoredComponent
{
public:
    BasicLabel (const juce::String& text, float fontHeight, int justification);

    /** Replaces the text and repaints, even when the text stays the same. */
    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    /** A colour of the owner's in place of the label's colour slot; `std::nullopt` returns to the slot. */
    void setTextColour (std::optional<juce::Colour> colour);

    void resized() override;
    void paint (juce::Graphics&) override;

protected:
    /** The slot whose colour the text takes. */
    int textSlot = 42;

    juce::String text;
    float fontHeight;
    juce::Justification justification;

private:
    std::optional<juce::Colour> ownTextColour;
};

/** A label at the look-and-feel's default text size, in its own lighter colour. */
class DefaultSizeLabel : public BasicLabel
{
public:
    explicit DefaultSizeLabel (const juce::String& text);
    void resized() override;
};

/** A label at the look-and-feel's secondary text size. */
class SecondarySizeLabel : public BasicLabel
{
public:
    explicit SecondarySizeLabel (const juce::String& text);
    void resized() override;
};
