/*
 * Builds the modulator kinds of one slot, along with the panels and the icon that each can supply.
 * appendKinds() creates the kind objects, each with its own copy of the same SlotData. A factory
 * call then makes a new panel from that data and hands it to the caller, and the kind keeps no
 * pointer to it. Each icon() stretches a raw outline to a fixed box and leaves the final scaling
 * to Config::createIconPaths().
 */
#include "ui/modulation/ModulatorKinds.h"

#include "ui/modulation/AdsrPanel.h"
#include "ui/modulation/FollowerPanel.h"
#include "ui/modulation/MetaKnobPanel.h"
#include "ui/modulation/MidiPanel.h"
#include "ui/modulation/ModulationIcons.h"
#include "ui/modulation/OscillatorPanel.h"
#include "ui/modulation/PitchDetectorPanel.h"
#include "ui/modulation/RandomPanel.h"
#include "ui/modulation/SequencerPanel.h"

namespace Modulator
{
namespace
{
/** The outline laid exactly over its box in the 50-unit design grid (control points included), so that
    the box's proportions are the ones the icon is drawn with. */
juce::Path inDesignBounds (juce::Path outline, juce::Rectangle<float> box)
{
    // With false, width and height scale separately: an outline 100 by 100 laid in a box of 46 by
    // 40 is scaled by 0.46 across and 0.4 down. createIconPaths() later scales uniformly, so the
    // proportions set here survive.
    outline.applyTransform (outline.getTransformToScaleToFit (box, false));
    return outline;
}
} // namespace

MetaKnob::MetaKnob (SlotData slotData, int typeNumber) : SlotKind ("Meta Knob", "META", typeNumber, slotData) {}

std::unique_ptr<juce::Component> MetaKnob::createUI()
{
    return std::make_unique<MetaKnobUI> (data);
}
std::unique_ptr<juce::Component> MetaKnob::createExpandedUI()
{
    return std::make_unique<MetaKnobUIExpanded> (data);
}
std::unique_ptr<juce::Component> MetaKnob::createCompactUI()
{
    return std::make_unique<MetaKnobUICompact> (data);
}
juce::Path MetaKnob::icon() const
{
    // Fitted into an area 23 units square, this box is scaled by 0.5, the smaller of 23 / 46 and
    // 23 / 40.1, so the icon comes out 23 wide and 20.05 high.
    return inDesignBounds (ModulationIcons::metaKnob(), { 2.6f, 3.5f, 46.0f, 40.1f });
}

EnvFollower_V1::EnvFollower_V1 (SlotData slotData, int typeNumber)
    : SlotKind ("Env. Follower", "ENVF", typeNumber, slotData)
{
}

std::unique_ptr<juce::Component> EnvFollower_V1::createUI()
{
    return std::make_unique<EnvFollowerUI_V1> (data);
}
std::unique_ptr<juce::Component> EnvFollower_V1::createExpandedUI()
{
    // The base panel doubles as the expanded one, so a change to EnvFollowerUI_V1 shows in
    // expanded slots.
    return std::make_unique<EnvFollowerUI_V1> (data);
}
std::unique_ptr<juce::Component> EnvFollower_V1::createCompactUI()
{
    return std::make_unique<EnvFollowerUICompact_V1> (data);
}
juce::Path EnvFollower_V1::icon() const
{
    return inDesignBounds (ModulationIcons::envFollower(), { 0.6f, 3.1f, 48.6f, 40.9f });
}

Adsr_V1::Adsr_V1 (SlotData slotData, int typeNumber) : SlotKind ("ADSR", "ADSR", typeNumber, slotData) {}

std::unique_ptr<juce::Component> Adsr_V1::createUI()
{
    return std::make_unique<AdsrUI_V1> (data);
}
std::unique_ptr<juce::Component> Adsr_V1::createExpandedUI()
{
    // As with the envelope follower, the expanded slot gets the base class.
    return std::make_unique<AdsrUI_V1> (data);
}
std::unique_ptr<juce::Component> Adsr_V1::createCompactUI()
{
    return std::make_unique<AdsrUICompact_V1> (data);
}
juce::Path Adsr_V1::icon() const
{
    return inDesignBounds (ModulationIcons::adsr(), { 2.4f, 5.0f, 45.7f, 40.0f });
}

Midi_V2::Midi_V2 (SlotData slotData, int typeNumber) : SlotKind ("MIDI / CV", "MIDI", typeNumber, slotData) {}

std::unique_ptr<juce::Component> Midi_V2::createUI()
{
    return std::make_unique<MidiUI_V2> (data);
}
std::unique_ptr<juce::Component> Midi_V2::createExpandedUI()
{
    return std::make_unique<MidiUIExpanded_V2> (data);
}
std::unique_ptr<juce::Component> Midi_V2::createCompactUI()
{
    return std::make_unique<MidiUICompact_V2> (data);
}
juce::Path Midi_V2::icon() const
{
    return inDesignBounds (ModulationIcons::midiCv(), { 6.6f, 5.8f, 38.9f, 40.0f });
}

Sequencer_V2::Sequencer_V2 (SlotData slotData, int typeNumber) : SlotKind ("Sequencer", "SEQ", typeNumber, slotData) {}

std::unique_ptr<juce::Component> Sequencer_V2::createUI()
{
    return std::make_unique<SequencerUI_V2> (data);
}
std::unique_ptr<juce::Component> Sequencer_V2::createExpandedUI()
{
    return std::make_unique<SequencerUIExpanded_V2> (data);
}
std::unique_ptr<juce::Component> Sequencer_V2::createCompactUI()
{
    return std::make_unique<SequencerUICompact_V2> (data);
}
juce::Path Sequencer_V2::icon() const
{
    return inDesignBounds (ModulationIcons::sequencer(), { 2.0f, 5.0f, 46.0f, 40.0f });
}

Random_V2::Random_V2 (SlotData slotData, int typeNumber) : SlotKind ("Random", "RAND", typeNumber, slotData) {}

std::unique_ptr<juce::Component> Random_V2::createUI()
{
    return std::make_unique<RandomUI_V2> (data);
}
std::unique_ptr<juce::Component> Random_V2::createExpandedUI()
{
    return std::make_unique<RandomUIExpanded_V2> (data);
}
std::unique_ptr<juce::Component> Random_V2::createCompactUI()
{
    return std::make_unique<RandomUICompact_V2> (data);
}
juce::Path Random_V2::icon() const
{
    return inDesignBounds (ModulationIcons::random(), { 1.0f, 9.0f, 48.0f, 32.0f });
}

Oscillator_V1::Oscillator_V1 (SlotData slotData, int typeNumber) : SlotKind ("Oscillator", "OSC", typeNumber, slotData)
{
}

std::unique_ptr<juce::Component> Oscillator_V1::createUI()
{
    return std::make_unique<OscillatorUI_V1> (data);
}
std::unique_ptr<juce::Component> Oscillator_V1::createExpandedUI()
{
    // createOscillatorPanel() chooses between the same two classes, so a replacement class has to
    // be named there as well.
    return std::make_unique<OscillatorUIExpanded_V1> (data);
}
std::unique_ptr<juce::Component> Oscillator_V1::createCompactUI()
{
    return std::make_unique<OscillatorUICompact_V1> (data);
}
juce::Path Oscillator_V1::icon() const
{
    return inDesignBounds (ModulationIcons::oscillator(), { 2.2f, 4.9f, 44.7f, 40.1f });
}

PitchDetector::PitchDetector (SlotData slotData, int typeNumber)
    : SlotKind ("Pitch Detect", "PTCH", typeNumber, slotData)
{
}

std::unique_ptr<juce::Component> PitchDetector::createUI()
{
    return std::make_unique<PitchDetectorUI> (data);
}
std::unique_ptr<juce::Component> PitchDetector::createExpandedUI()
{
    // Only the compact form of this kind has a class of its own.
    return std::make_unique<PitchDetectorUI> (data);
}
std::unique_ptr<juce::Component> PitchDetector::createCompactUI()
{
    return std::make_unique<PitchDetectorUICompact> (data);
}
juce::Path PitchDetector::icon() const
{
    return inDesignBounds (ModulationIcons::pitchDetect(), { 1.5f, 9.4f, 46.4f, 31.0f });
}

void appendKinds (std::vector<std::unique_ptr<Config>>& kinds, Params& params, int slot)
{
    // The copies still refer to the caller's Params, which must outlive the kinds and the panels
    // made from them.
    const SlotData data { params, slot };
    // The size is read before push_back() adds the object, so the number is the index the kind is
    // about to take: from an empty list, MetaKnob gets 0 and PitchDetector 7. A list that already
    // held two entries would give 2 to 9. As the number is also the value of the slot's kind
    // parameter, moving or inserting a line changes which kind an existing value selects.
    kinds.push_back (std::make_unique<MetaKnob> (data, (int) kinds.size()));
    kinds.push_back (std::make_unique<EnvFollower_V1> (data, (int) kinds.size()));
    kinds.push_back (std::make_unique<Adsr_V1> (data, (int) kinds.size()));
    kinds.push_back (std::make_unique<Midi_V2> (data, (int) kinds.size()));
    kinds.push_back (std::make_unique<Sequencer_V2> (data, (int) kinds.size()));
    kinds.push_back (std::make_unique<Random_V2> (data, (int) kinds.size()));
    kinds.push_back (std::make_unique<Oscillator_V1> (data, (int) kinds.size()));
    // A further kind added after this one leaves the numbers before it unchanged.
    kinds.push_back (std::make_unique<PitchDetector> (data, (int) kinds.size()));
}
} // namespace Modulator
