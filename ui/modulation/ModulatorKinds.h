/*
 * Declares the concrete kinds a slot can take, each a thin class that supplies three panel
 * factories and an icon. SlotKind carries the slot's data, so the factories need no arguments,
 * while Config keeps the names and number and turns icon() into a fitted path. appendKinds() fills
 * a list of Config pointers, and Config's virtual destructor lets that list own the different
 * classes.
 */
#pragma once

#include "ui/modulation/ModulatorConfig.h"

namespace Modulator
{
/** A kind that builds its panels from one slot's parameter block. */
class SlotKind : public Config
{
public:
    // SlotData is a reference and an index, so passing it by value copies none of the parameters.
    SlotKind (juce::String name, juce::String shortName, int typeNumber, SlotData slotData)
        : Config (std::move (name), std::move (shortName), typeNumber), data (slotData)
    {
    }

protected:
    // Refers to the Params block without owning it, so the block must outlive the kind. Derived
    // kinds hand this to each panel they make.
    SlotData data;
};

/** Kind 0: "Meta Knob". */
class MetaKnob : public SlotKind
{
public:
    // The number is not fixed in the class; it matches the kind's place only if the caller counts,
    // as appendKinds() does.
    MetaKnob (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    // Config::createIconPaths() calls this override; returning an empty path would leave the kind
    // without an icon.
    juce::Path icon() const override;
};

/** Kind 1: "Env. Follower". */
class EnvFollower_V1 : public SlotKind
{
public:
    EnvFollower_V1 (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    // Builds the same class as createUI() for this kind, and likewise for Adsr_V1 and
    // PitchDetector.
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Kind 2: "ADSR". */
class Adsr_V1 : public SlotKind
{
public:
    Adsr_V1 (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Kind 3: "MIDI / CV". */
class Midi_V2 : public SlotKind
{
public:
    Midi_V2 (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Kind 4: "Sequencer". */
class Sequencer_V2 : public SlotKind
{
public:
    Sequencer_V2 (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Kind 5: "Random". */
class Random_V2 : public SlotKind
{
public:
    Random_V2 (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Kind 6: "Oscillator". */
class Oscillator_V1 : public SlotKind
{
public:
    Oscillator_V1 (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Kind 7: "Pitch Detect". */
class PitchDetector : public SlotKind
{
public:
    PitchDetector (SlotData slotData, int typeNumber);

    std::unique_ptr<juce::Component> createUI() override;
    std::unique_ptr<juce::Component> createExpandedUI() override;
    std::unique_ptr<juce::Component> createCompactUI() override;

protected:
    juce::Path icon() const override;
};

/** Appends the eight kinds of one slot to `kinds` in kind order; each is numbered by its place in the list. */
void appendKinds (std::vector<std::unique_ptr<Config>>& kinds, Params& params, int slot);
} // namespace Modulator
