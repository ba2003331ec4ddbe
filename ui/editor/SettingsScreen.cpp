/*
 * Builds the settings page and places its parts by pixel coordinates. The preference editors share
 * one preferences object, and resized() sets both the positions and the header colours. Each
 * SettingsHeader turns its title width into a rule outline that paint() only has to fill. A click
 * that reaches the screen itself, other than a right click, asks the enclosing MainWindow to close
 * the page.
 */
#include "ui/editor/SettingsScreen.h"

#include "resources/Resources.h"
#include "ui/editor/MainWindow.h"
#include "ui/kit/Images.h"

#include <cmath>

SettingsHeader::SettingsHeader (juce::String title) : text (std::move (title)) {}

// Builds two mirrored brackets that leave 12 pixels free on each side of the centred title. At 300
// by 21 with a 76-pixel title, d is 112: the left one rises from (0.5, 20.5) to y 10.5 and runs to
// x 100, the right one runs from x 200 to 299.5 and drops.
void SettingsHeader::resized()
{
    if (getWidth() <= 0)
        return;
    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    // The font size must match the one in paint(), or the gaps no longer fit the drawn title.
    const auto textWidth = std::ceil (juce::Font (14.0f).getStringWidthFloat (text));
    const auto d = (w - textWidth) / 2.0f;
    const auto middle = std::max (h - 1.0f, 0.0f) / 2.0f + 0.5f;
    const auto bottom = std::max (h - 0.5f, middle);

    juce::Path path;
    // For a title nearly as wide as the header, the start moves out to d - 12, so the horizontal
    // part shrinks to nothing instead of running backwards.
    const auto leftX = std::min (d - 12.0f, 0.5f);
    path.startNewSubPath (leftX, bottom);
    path.lineTo (leftX, middle);
    path.lineTo (std::max (leftX, d - 12.0f), middle);
    const auto rightStart = d + textWidth + 12.0f;
    const auto rightX = std::max (w - 0.5f, rightStart);
    path.startNewSubPath (rightStart, middle);
    path.lineTo (rightX, middle);
    path.lineTo (rightX, bottom);

    rule.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (rule, path.createPathWithRoundedCorners (6.0f));
}

void SettingsHeader::paint (juce::Graphics& g)
{
    g.setColour (textColour);
    g.setFont (14.0f);
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
    g.setColour (lineColour);
    g.fillPath (rule);
}

//==============================================================================
SettingsScreen::SettingsScreen (PluginPreferences& preferences, Microtuning& microtuning, std::string defaultAuthorText)
    : background (embeddedPicture (Resources::settingsBackground), true, 0.5f),
      knobModeButtons (preferences),
      scaleButtons (preferences),
      qualityButtons (preferences),
      wheelUp (preferences, { "pitch-wheel-Up", 200 }, 0.0, 2400.0),
      wheelDown (preferences, { "pitch-wheel-Down", 1200 }, 0.0, 2400.0),
      microtuningPanel (microtuning),
      presetSettings (preferences, std::move (defaultAuthorText)),
      revertButton (preferences, "Revert to default"),
      saveButton (preferences, "Save as default")
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    // The picture covers the whole screen, so it has to let clicks through for mouseDown() to see
    // them.
    background.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (background);
    for (auto* label : std::initializer_list<juce::Component*> { &guiScaleLabel, &cpuLabel, &knobModeLabel,
                                                                 &pitchWheelLabel, &upLabel, &downLabel })
    {
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }
    for (auto* child : std::initializer_list<juce::Component*> { &knobModeButtons, &scaleButtons, &qualityButtons,
                                                                 &wheelUp, &wheelDown, &microtuningPanel,
                                                                 &presetSettings, &revertButton, &saveButton })
        addAndMakeVisible (*child);
    // Added last, the headers lie in front of the panels; the tuning panel starts at y 60, inside
    // the header band from 50 to 71.
    for (auto& header : headers)
        addAndMakeVisible (header);
}

void SettingsScreen::resized()
{
    colourSlots.refreshAll();
    for (auto& header : headers)
    {
        header.textColour = colourSlots[126];
        header.lineColour = colourSlots[55].withAlpha (static_cast<juce::uint8> (0x4c));
    }

    const auto w = getWidth(), h = getHeight();
    background.setBounds (0, 0, w, h);
    guiScaleLabel.setBounds (32, 80, 80, 16);
    scaleButtons.setBounds (32, 100, 80, 120);
    cpuLabel.setBounds (guiScaleLabel.getRight() + 5, 80, 80, 16);
    qualityButtons.setBounds (cpuLabel.getX(), 100, 80, 72);
    knobModeLabel.setBounds (cpuLabel.getX(), qualityButtons.getBottom() + 16, cpuLabel.getWidth(),
                             cpuLabel.getHeight());
    knobModeButtons.setBounds (qualityButtons.getX(), knobModeLabel.getBottom() + 4, qualityButtons.getWidth(), 48);

    // The names bind to the array elements in order, so a title's index decides where it appears.
    auto& [general, tuning, midi, presets] = headers;
    general.setBounds (29, 50, 183, 21);
    tuning.setBounds (general.getRight() + 29, 50, 238, 21);
    midi.setBounds (tuning.getRight() + 29, 50, 184, 21);
    // The 58 is twice the 29-pixel margin: midi ends at 692, so a screen width of 1000 gives 250
    // and the rule stops at 971.
    presets.setBounds (midi.getRight() + 29, 50, w - midi.getRight() - 58, 21);

    microtuningPanel.setBounds (220, 60, 270, 200);
    presetSettings.setBounds (presets.getX(), 78, presets.getWidth(), 200);
    pitchWheelLabel.setBounds (560, 80, 80, 16);
    wheelUp.setBounds (pitchWheelLabel.getX(), 100, 80, 20);
    wheelDown.setBounds (wheelUp.getX(), wheelUp.getBottom() + 4, wheelUp.getWidth(), wheelUp.getHeight());
    upLabel.setBounds (wheelUp.getX() - 45, wheelUp.getY(), 40, wheelUp.getHeight());
    downLabel.setBounds (wheelDown.getX() - 45, wheelDown.getY(), 40, wheelDown.getHeight());
    revertButton.setBounds (10, h - 80, 120, 20);
    saveButton.setBounds (140, h - 80, 120, 20);
}

void SettingsScreen::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent != this || event.mods.isRightButtonDown())
        return;
    // Nothing follows the call, so no member is used after the window has been told to close the
    // page.
    if (auto* window = findParentComponentOfClass<MainWindow>())
        window->closeSettings();
}
