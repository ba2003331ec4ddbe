#pragma once

#include "ui/kit/Buttons.h"
#include "ui/kit/Images.h"

#include <array>

/** The gear in the header that opens and closes the settings (the framework button carries its tooltip). Its toggle
   state is set by the main window whenever the settings open or close; a click only tells the listeners. */
class SettingsButton : public juce::Button
{
public:
    SettingsButton();

    void resized() override;
    void paintButton (juce::Graphics&, bool mouseOver, bool down) override;

protected:
    virtual void buildIcons();

    ColorSlotTable colourSlots { this };
    const std::array<juce::String, 2> labels { "SETTINGS", "CLOSE" };
    juce::Rectangle<int> textArea;
    juce::Path gearIcon, closeIcon;
    juce::Colour iconColour, closeColour;
};

/** The product's settings button: its hover look follows its own enter and exit handlers. */
class SondrelSettingsButton : public SettingsButton
{
public:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    bool hovered = false;
};

/** The lit corner behind the settings button, shown while the pointer is over the button and while the
    settings are open. */
class SettingsButtonHighlight : public ParamComponent
{
public:
    explicit SettingsButtonHighlight (SondrelSettingsButton& button);

    bool update (bool force) override;
    void resized() override;

    bool isLit() const noexcept { return lit; }

private:
    SondrelSettingsButton& button;
    ImageBinary picture;
    bool lit = false;
};

/** A momentary press that clears the filters' tails: " Panic" is 1 while the button is held. */
class PanicButton : public BasicButton
{
public:
    explicit PanicButton (KorParam* panic);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    juce::String getTooltip() override { return "Stop tail"; }

private:
    juce::Path shape;
    std::array<juce::Colour, 2> colours; ///< by the parameter's value
};

/** Chooses whether a new note retriggers the voice: beamed notes (retrigger off) or notes under a slur. */
class LegatoButton : public BasicButton
{
public:
    explicit LegatoButton (KorParam* voiceRetrig);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    std::array<juce::Path, 2> icons;     ///< by the parameter's value
    std::array<juce::Colour, 2> colours; ///< normal, under the pointer
};
