#include "ui/modulation/ModulatorConfig.h"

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
Config::Config (juce::String kindName, juce::String kindShortName, int number)
    : name (std::move (kindName)), shortName (std::move (kindShortName)), typeNumber (number)
{
}

std::vector<juce::Path> Config::createIconPaths (juce::Rectangle<float> area)
{
    auto path = icon();
    if (path.isEmpty())
        return {};
    path.applyTransform (path.getTransformToScaleToFit (area, true, juce::Justification::centred));
    return { path };
}

namespace
{
using Factory = std::unique_ptr<juce::Component> (*) (const SlotData&, bool expanded);

/** A kind whose panels one function builds, in the expanded or the compact form. */
class Kind : public Config
{
public:
    Kind (const char* name, const char* shortName, int number, juce::Path (*iconOf)(), Factory makePanel,
          SlotData slotData)
        : Config (name, shortName, number), iconOf (iconOf), makePanel (makePanel), data (slotData)
    {
    }

    std::unique_ptr<juce::Component> createUI() override { return createExpandedUI(); }
    std::unique_ptr<juce::Component> createExpandedUI() override
    {
        return makePanel != nullptr ? makePanel (data, true) : nullptr;
    }
    std::unique_ptr<juce::Component> createCompactUI() override
    {
        return makePanel != nullptr ? makePanel (data, false) : nullptr;
    }

protected:
    juce::Path icon() const override { return iconOf(); }

private:
    juce::Path (*iconOf)();
    Factory makePanel;
    SlotData data;
};

struct KindEntry
{
    const char* name;
    const char* shortName;
    juce::Path (*icon)();
    Factory panel;
};
} // namespace

std::vector<std::unique_ptr<Config>> createKinds (Params& params, int slot)
{
    static const KindEntry entries[] = {
        { "Meta Knob", "META", ModulationIcons::metaKnob, createMetaKnobPanel },
        { "Env. Follower", "ENVF", ModulationIcons::envFollower, createFollowerPanel },
        { "ADSR", "ADSR", ModulationIcons::adsr, createAdsrPanel },
        { "MIDI / CV", "MIDI", ModulationIcons::midiCv, createMidiPanel },
        { "Sequencer", "SEQ", ModulationIcons::sequencer, createSequencerPanel },
        { "Random", "RAND", ModulationIcons::random, createRandomPanel },
        { "Oscillator", "OSC", ModulationIcons::oscillator, createOscillatorPanel },
        { "Pitch Detect", "PTCH", ModulationIcons::pitchDetect, createPitchDetectorPanel },
    };

    std::vector<std::unique_ptr<Config>> kinds;
    for (const auto& entry : entries)
        kinds.push_back (std::make_unique<Kind> (entry.name, entry.shortName, (int) kinds.size(), entry.icon,
                                                 entry.panel, SlotData { params, slot }));
    return kinds;
}
} // namespace Modulator

namespace Modulator
{
std::unique_ptr<ModulationButton>
SlotData::amountButton (const juce::String& name, const std::array<KorParam*, ModulationButton::numSlots>& amounts,
                        bool offerOwnSlot) const
{
    ModulationButton::PowerSwitches powers {};
    ModulationButton::LiveValues live {};
    for (size_t s = 0; s < powers.size(); ++s)
    {
        powers[s] = params.modSlot[s].power;
        live[s] = &params.modulationLive[s].output;
    }
    return ModulationButton::mono (name + juce::String (slot + 1), amounts, powers, params.colours,
                                   params.modulationSlotNames, offerOwnSlot ? -1 : slot, live);
}
} // namespace Modulator
