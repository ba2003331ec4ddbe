/*
 * Builds the popup menus for presets and for tags and passes the chosen action to the manager.
 * Each button carries its action's id as a property, and one click handler per popup switches on
 * it. Most actions close the popup at once; overwriting first runs a short progress bar on a
 * timer.
 */
#include "ui/browser/PresetBrowserPopup.h"

namespace
{
const juce::Colour popupFill { 0xff111922 };
const juce::Identifier buttonIdProperty { "bid" };
} // namespace

void PresetBrowserPopup::show (PopupDisplayLauncher& launcher, const juce::MouseEvent& event, KorPresetManager& manager,
                               const KorPreset* preset)
{
    auto& display = launcher.popupDisplay;
    auto popup = std::make_unique<PresetBrowserPopup> (manager, display, preset);
    auto* target = event.eventComponent;

    // A popup for a preset takes that preset's id and opens at the target's bottom right corner.
    // Otherwise a fresh Uuid gives it an id of its own, and it opens at the mouse.
    if (preset != nullptr)
        display.showPopup (juce::String::fromUTF8 (preset->id.c_str()), std::move (popup),
                           { target->getWidth(), target->getHeight() }, target);
    else
        display.showPopup ("presetBrowser" + juce::Uuid().toString(), std::move (popup), event.getPosition(), target);
}

PresetBrowserPopup::PresetBrowserPopup (KorPresetManager& managerToUse, PopupDisplay& display, const KorPreset* clicked)
    : manager (&managerToUse), hasPreset (clicked != nullptr), popupDisplay (&display)
{
    // The popup keeps its own copy, so it does not depend on the caller's pointer after
    // construction.
    if (clicked != nullptr)
        preset = *clicked;

    int y = 0;

    if (hasPreset)
    {
        overwriteButton.setButtonText ("Overwrite '" + juce::String::fromUTF8 (preset.name.c_str()) + "'");
        place (overwriteButton, overwriteId, y);
    }

    // These two act on the selection, not on the clicked preset, so they are left out when nothing
    // is selected. A clicked preset with a selection gives four buttons; no preset and no
    // selection leaves just the import.
    if (! manager->selectedPresets.empty())
    {
        place (deleteButton, deleteId, y);
        place (exportButton, exportId, y);
    }

    place (importButton, importId, y);
    setSize (buttonWidth, y);
}

// Stacks the button at y and moves y on by its height, so the order of calls is the order on
// screen and the final y is the popup's height.
void PresetBrowserPopup::place (juce::TextButton& button, ButtonId id, int& y)
{
    button.getProperties().set (buttonIdProperty, (int) id);
    button.setBounds (0, y, buttonWidth, buttonHeight);
    button.addListener (this);
    addAndMakeVisible (button);
    y += buttonHeight;
}

void PresetBrowserPopup::paint (juce::Graphics& g)
{
    g.setColour (popupFill);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 2.5f);

    // The bar grows over the overwrite button in whole pixels: at progress 48, a width of 200
    // gives 96.
    if (progress <= 99)
    {
        g.setColour (juce::Colour (0x44ffffff));
        g.fillRoundedRectangle (juce::Rectangle<int> (progressArea.getX(), progressArea.getY(),
                                                      std::max (0, progressArea.getWidth() * progress / 100),
                                                      progressArea.getHeight())
                                    .toFloat(),
                                2.5f);
    }
}

void PresetBrowserPopup::buttonClicked (juce::Button* button)
{
    switch ((int) button->getProperties()[buttonIdProperty])
    {
        case overwriteId:
        {
            // The snapshot takes the clicked preset's name and id, then its info, before it
            // replaces the preset. The call to overwrite has returned before the bar starts, so
            // the bar is feedback and does not measure the work.
            auto snapshot = manager->createPresetSnapshot (preset.name, preset.id);
            snapshot->copyInfoFrom (preset);
            manager->overwritePreset (preset, *snapshot);
            progressArea = overwriteButton.getBounds();
            progress = 0;
            repaint();
            startTimer (16);
            // Returning here skips the close below; the timer closes the popup instead.
            return;
        }
        case deleteId: manager->deleteSelectedPresets(); break;
        case exportId: manager->exportSelectedPresets(); break;
        case importId: manager->importPresetsWUndo(); break;
        default: return;
    }

    popupDisplay->closePopup();
}

void PresetBrowserPopup::timerCallback()
{
    // Progress runs 8, 16 and so on to 96, and the 13th tick reaches 104 and closes the popup,
    // after roughly 0.2 seconds.
    progress += 8;

    if (progress > 99)
    {
        stopTimer();
        // Closing deletes nothing yet: the display keeps this popup until the next one replaces it.
        popupDisplay->closePopup();
    }

    repaint();
}

//==============================================================================
void TagButtonPopup::show (PopupDisplayLauncher& launcher, const juce::MouseEvent& event, KorPresetManager& manager,
                           const juce::String& tag)
{
    auto& display = launcher.popupDisplay;
    display.showPopup ("tag " + tag, std::make_unique<TagButtonPopup> (manager, tag, display), event.getPosition(),
                       event.eventComponent);
}

TagButtonPopup::TagButtonPopup (KorPresetManager& managerToUse, const juce::String& tagToExport, PopupDisplay& display)
    : manager (&managerToUse), tag (tagToExport), popupDisplay (&display)
{
    exportButton.setButtonText ("Export '" + tag + "'");
    // The ids must be set before a click can arrive, since the handler tells the buttons apart by
    // them alone.
    importButton.getProperties().set (buttonIdProperty, (int) importId);
    exportButton.getProperties().set (buttonIdProperty, (int) exportId);

    for (auto* button : { &importButton, &exportButton })
    {
        button->addListener (this);
        addAndMakeVisible (*button);
    }

    // Two rows of 40 pixels fill this height, matching the bounds set in resized.
    setSize (200, 80);
}

void TagButtonPopup::resized()
{
    importButton.setBounds (0, 0, getWidth(), 40);
    exportButton.setBounds (0, 40, getWidth(), 40);
}

void TagButtonPopup::paint (juce::Graphics& g)
{
    g.setColour (popupFill);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 2.5f);
}

void TagButtonPopup::buttonClicked (juce::Button* button)
{
    switch ((int) button->getProperties()[buttonIdProperty])
    {
        case importId: manager->importPresetsWUndo(); break;
        // The export goes by tag, whatever presets are selected.
        case exportId: manager->exportPresetsInTag (tag.toStdString()); break;
        default: return;
    }

    popupDisplay->closePopup();
}
