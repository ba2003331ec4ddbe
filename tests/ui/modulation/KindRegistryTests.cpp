/*
 * Builds the kinds of one slot with appendKinds and holds each against a table row that gives its
 * class, names, panel classes and icon shape. The rows hold pointers to instances of two function
 * templates, so one loop can put type questions to objects it knows only by their base class. A
 * row's position is also the type number its kind must report, so the order of the table is part
 * of what is tested. The fixture supplies the look-and-feel and the parameter set on which kinds
 * and panels are built.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/AdsrPanel.h"
#include "ui/modulation/FollowerPanel.h"
#include "ui/modulation/MetaKnobPanel.h"
#include "ui/modulation/MidiPanel.h"
#include "ui/modulation/ModulatorKinds.h"
#include "ui/modulation/OscillatorPanel.h"
#include "ui/modulation/PitchDetectorPanel.h"
#include "ui/modulation/RandomPanel.h"
#include "ui/modulation/SequencerPanel.h"

namespace
{
using Modulator::Config;

/** What one kind must be: its class, its names, the classes of its three panels and the width over height
    of its icon's design bounds. */
struct KindCase
{
    const char* name;
    const char* shortName;
    bool (*isKind) (const Config&);
    bool (*isBase) (const juce::Component&);
    bool (*isExpanded) (const juce::Component&);
    bool (*isCompact) (const juce::Component&);
    float iconAspect;
};

// Also true for a class derived from T. The pointer form of dynamic_cast yields null on a
// mismatch, so a wrong kind fails the expectation instead of throwing.
template <typename T>
bool kindIs (const Config& kind)
{
    return dynamic_cast<const T*> (&kind) != nullptr;
}

/** True for exactly T, not for a form derived from it. */
template <typename T>
bool panelIs (const juce::Component& panel)
{
    // juce::Component has virtual functions, so typeid looks at the object itself and not at the
    // type of the reference.
    return typeid (panel) == typeid (T);
}

// Row i must describe the kind with type number i: the MIDI row is at index 3, so that kind must
// report 3. Where the base and expanded entries name the same class, as for ADSR, the expanded
// form has to be exactly the base panel.
const KindCase kindCases[] = {
    { "Meta Knob", "META", kindIs<Modulator::MetaKnob>, panelIs<Modulator::MetaKnobUI>,
      panelIs<Modulator::MetaKnobUIExpanded>, panelIs<Modulator::MetaKnobUICompact>, 46.0f / 40.1f },
    { "Env. Follower", "ENVF", kindIs<Modulator::EnvFollower_V1>, panelIs<Modulator::EnvFollowerUI_V1>,
      panelIs<Modulator::EnvFollowerUI_V1>, panelIs<Modulator::EnvFollowerUICompact_V1>, 48.6f / 40.9f },
    { "ADSR", "ADSR", kindIs<Modulator::Adsr_V1>, panelIs<Modulator::AdsrUI_V1>, panelIs<Modulator::AdsrUI_V1>,
      panelIs<Modulator::AdsrUICompact_V1>, 45.7f / 40.0f },
    { "MIDI / CV", "MIDI", kindIs<Modulator::Midi_V2>, panelIs<Modulator::MidiUI_V2>,
      panelIs<Modulator::MidiUIExpanded_V2>, panelIs<Modulator::MidiUICompact_V2>, 38.9f / 40.0f },
    { "Sequencer", "SEQ", kindIs<Modulator::Sequencer_V2>, panelIs<Modulator::SequencerUI_V2>,
      panelIs<Modulator::SequencerUIExpanded_V2>, panelIs<Modulator::SequencerUICompact_V2>, 46.0f / 40.0f },
    { "Random", "RAND", kindIs<Modulator::Random_V2>, panelIs<Modulator::RandomUI_V2>,
      panelIs<Modulator::RandomUIExpanded_V2>, panelIs<Modulator::RandomUICompact_V2>, 48.0f / 32.0f },
    { "Oscillator", "OSC", kindIs<Modulator::Oscillator_V1>, panelIs<Modulator::OscillatorUI_V1>,
      panelIs<Modulator::OscillatorUIExpanded_V1>, panelIs<Modulator::OscillatorUICompact_V1>, 44.7f / 40.1f },
    { "Pitch Detect", "PTCH", kindIs<Modulator::PitchDetector>, panelIs<Modulator::PitchDetectorUI>,
      panelIs<Modulator::PitchDetectorUI>, panelIs<Modulator::PitchDetectorUICompact>, 46.4f / 31.0f },
};

struct KindRegistryTest : testing::Test
{
    // The constructor body runs after the members are built, so the look-and-feel already exists
    // here. The destructor body runs before they are destroyed, so the default is cleared while
    // the object is still held.
    KindRegistryTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    ~KindRegistryTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (KindRegistryTest, EachSlotListsTheEightKindsInTypeOrderWithTheirNamesPanelsAndIcons)
{
    std::vector<std::unique_ptr<Config>> kinds;
    Modulator::appendKinds (kinds, set.params, 6);
    // Has to be an ASSERT: the loop indexes the table by the position in kinds, and a longer list
    // would read past its end.
    ASSERT_EQ (kinds.size(), std::size (kindCases));

    for (size_t i = 0; i < kinds.size(); ++i)
    {
        const auto& expected = kindCases[i];
        auto& kind = *kinds[i];
        SCOPED_TRACE (expected.name);
        EXPECT_TRUE (expected.isKind (kind));
        EXPECT_EQ (kind.getTypeNumber(), (int) i);
        EXPECT_EQ (kind.getName(), expected.name);
        EXPECT_EQ (kind.getShortName(), expected.shortName);

        const auto base = kind.createUI();
        const auto expanded = kind.createExpandedUI();
        const auto compact = kind.createCompactUI();
        // Stops the test on a null panel, since the lines below dereference all three.
        ASSERT_TRUE (base != nullptr && expanded != nullptr && compact != nullptr);
        EXPECT_TRUE (expected.isBase (*base));
        EXPECT_TRUE (expected.isExpanded (*expanded));
        EXPECT_TRUE (expected.isCompact (*compact));
        // The cast to a reference throws std::bad_cast if a panel is not a Modulator::UI, so this
        // loop checks the common base as well as the slot index.
        for (auto* panel : { base.get(), expanded.get(), compact.get() })
            EXPECT_EQ (dynamic_cast<Modulator::UI&> (*panel).getSlotIndex(), 6);

        // One path, fitted with its proportions kept and centred in the area.
        const juce::Rectangle<float> area { 10.0f, 20.0f, 16.0f, 16.0f };
        const auto icon = kind.createIconPaths (area);
        ASSERT_EQ (icon.size(), 1u);
        const auto bounds = icon[0].getBounds();
        // The longer side must fill the 16 px area and the other follows from the aspect. For the
        // Meta Knob 46 / 40.1 is about 1.147, so the icon is 16 wide and about 13.9 high, centred
        // on (18, 28).
        EXPECT_NEAR (juce::jmax (bounds.getWidth(), bounds.getHeight()), 16.0f, 0.01f);
        EXPECT_NEAR (bounds.getCentreX(), area.getCentreX(), 0.01f);
        EXPECT_NEAR (bounds.getCentreY(), area.getCentreY(), 0.01f);
        EXPECT_NEAR (bounds.getWidth() / bounds.getHeight(), expected.iconAspect, 0.02f);
    }
}
