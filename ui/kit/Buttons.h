#pragma once

#include "ui/kit/ParamComponent.h"

#include <memory>
#include <vector>

/** A parameter button: toggles a two-state parameter, or steps a whole-number parameter through its
    values and wraps round. It acts on the press. */
class BasicButton : public ParamComponent, public juce::TooltipClient
{
public:
    BasicButton (KorParam& param, bool toggleMode);

    bool update (bool force) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    juce::String getTooltip() override;

protected:
    int cachedInt = 0;
    float cachedNormalised = 0.0f;
    KorParam& param;
    bool toggleMode;
};

/** A framework button (which carries a settable tooltip) that fills one icon in one colour chosen by its
    state. Subclasses give the icon. */
class MonocolorIconButton : public juce::Button
{
public:
    explicit MonocolorIconButton (const juce::String& name);

    void resized() override;
    void paintButton (juce::Graphics&, bool mouseOver, bool pressed) override;

    float iconInset = 0.0f;

protected:
    ColorSlotTable colourSlots { this };
    juce::Path icon;
    /** Disabled, normal, over or pressed, over and pressed. */
    std::array<juce::Colour, 4> stateColours;
};

/** One button of a `ButtonSpan`: rounded, outlined, with a dot that marks one more button. */
class SpanButton : public juce::Button
{
public:
    SpanButton (const juce::String& text, float cornerRadius);

    void resized() override;
    void paintButton (juce::Graphics&, bool mouseOver, bool pressed) override;

    bool highlighted = false;
    int buttonIndex = -1;
    int buttonId = -1;

private:
    ColorSlotTable colourSlots { this };
    juce::String text;
    float cornerRadius;
    juce::Path outlinePath, backgroundPath, dotPath;
    juce::Colour backgroundOff, backgroundOn, outlineOff, outlineOn, textColour, textOnColour;
};

/** A row or a column of mutually exclusive buttons. A click changes no state by itself: the subclass
    decides what it means and calls `setSelected`. */
class ButtonSpan : public juce::Component, public juce::Button::Listener
{
public:
    ButtonSpan();

    void addButton (const juce::String& text, int id);
    /** Selects one button and marks another; an index outside the buttons changes nothing. */
    void setSelected (int selectedIndex, int highlightedIndex);

    void resized() override;
    void buttonStateChanged (juce::Button*) override {}

    bool horizontal = false;
    int marginX = 1;
    int marginY = 2;

protected:
    std::vector<std::unique_ptr<SpanButton>> buttons;
};
