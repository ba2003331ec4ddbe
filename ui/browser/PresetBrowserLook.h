#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <ctime>

/** A preset date as the rows and the info pane show it, in English whatever the locale: "Mar 07 '24 18:05". */
juce::String formatPresetDate (const std::tm& date);

/** What a row and the info pane show in place of the date while a preset's newest change is only in memory. */
inline constexpr const char* notSavedText = "not saved";

/** The cursor that announces that a drop removes: a pointer above a yellow disc with a minus, shown while Alt
    is held over a drop target. */
juce::MouseCursor removeCursor();

/** Shows the remove cursor on `component` while Alt is held, the normal one otherwise. */
void showRemoveCursorWhileAltHeld (juce::Component& component, const juce::ModifierKeys& modifiers);
