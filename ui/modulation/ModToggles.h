#pragma once

#include "ui/modulation/ModControls.h"

/** The toggle buttons of the modulator panels. Each draws its icon as a 1-pixel line with curved
    joints and rounded ends, filled as an outline, in a 16-pixel box. */
class TempoToggleButton : public ModIconTextButton
{
public:
    TempoToggleButton (KorParam& param, ModulationSlotColours& colours, int slot)
        : ModIconTextButton (param, "Tempo", colours, slot, 8.0f, 16.0f)
    {
    }

    juce::Path getIconPath() override;
};

/** Free-running (a clock) or restarted by each note (the restart sign). */
class RetriggerToggleButton : public ModIconTextButton
{
public:
    RetriggerToggleButton (KorParam& param, ModulationSlotColours& colours, int slot)
        : ModIconTextButton (param, "Retrigger", colours, slot, 8.0f, 16.0f)
    {
    }

    juce::Path getIconPath() override;
};

class UnipolarToggleButton : public ModIconTextButton
{
public:
    UnipolarToggleButton (KorParam& param, ModulationSlotColours& colours, int slot)
        : ModIconTextButton (param, "Unipolar", colours, slot, 8.0f, 16.0f)
    {
    }

    juce::Path getIconPath() override;
};

class NoiseOscToggleButton : public ModIconTextButton
{
public:
    NoiseOscToggleButton (KorParam& param, ModulationSlotColours& colours, int slot)
        : ModIconTextButton (param, "Noise", colours, slot, 0.0f, 16.0f)
    {
    }

    juce::Path getIconPath() override;
};

/** Three states: free (0), restarted by each note (1), or run once per note and held (2, a pause sign). */
class RetriggerOnceToggleButton : public ModIconTextButton
{
public:
    RetriggerOnceToggleButton (KorParam& param, ModulationSlotColours& colours, int slot)
        : ModIconTextButton (param, "Trig.", colours, slot, 0.0f, 16.0f)
    {
    }

    juce::Path getIconPath() override;
};

class MidiControlToggleButton : public ModIconTextButton
{
public:
    MidiControlToggleButton (KorParam& param, ModulationSlotColours& colours, int slot)
        : ModIconTextButton (param, "MIDI", colours, slot, 2.0f, 16.0f)
    {
        setLayout (Layout::iconAbove);
    }

    juce::Path getIconPath() override;
};

namespace ToggleIcons
{
/** The icons in a 16-pixel box centred on (8, 8). */
juce::Path clock();
/** The restart sign; with `paused` a pause sign takes the place of the play sign. */
juce::Path restart (bool paused);
} // namespace ToggleIcons
