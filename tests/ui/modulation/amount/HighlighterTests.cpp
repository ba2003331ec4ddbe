#include "tests/ui/modulation/amount/AmountFixture.h"
#include "ui/modulation/amount/ModulationHighlighter.h"

/** Two pillars with a child each, listened to by the highlighter as the modulation row wires it, and
    three registered buttons of filter 1. */
struct HighlighterTest : AmountTest
{
    HighlighterTest()
    {
        for (int s : { 0, 1 })
        {
            auto& pillar = pillars[(size_t) s];
            pillar.getProperties().set ("slot", s + 1); // slots 2 and 3
            pillar.setBounds (10 + 300 * s, 300, 250, 200);
            pillar.addAndMakeVisible (knobs[(size_t) s]);
            knobs[(size_t) s].setBounds (50, 50, 60, 60);
            window->panel.addAndMakeVisible (pillar);
            pillar.addMouseListener (&highlighter, true);
        }

        cutoff = &addButton ("Cutoff", Destination::cutoff, { 100, 50, 40, 20 });
        resonance = &addButton ("Resonance", Destination::resonance, { 200, 50, 40, 20 });
        wet = &addButton ("Filter Wet", Destination::wet, { 300, 50, 40, 20 });
        for (auto* b : { cutoff, resonance, wet })
            highlighter.addButton (b);
        unregistered = &addButton ("Filter In", Destination::inputGain, { 400, 50, 40, 20 });

        for (int s : { 1, 2 })
            power (s, true);
        // Slot 2 drives the cutoff (mono) and, in unlinked stereo, the resonance on the right only.
        cutoffAmount (1).setPlainValueNotifyingHost (0.5f);
        params().filter[0].stereoMode (Destination::resonance, 1)->setPlainValueNotifyingHost (2.0f);
        params().filter[0].amount (Destination::resonance, 1, Side::right)->setPlainValueNotifyingHost (-0.3f);
        params().filter[0].amount (Destination::inputGain, 1, Side::left)->setPlainValueNotifyingHost (0.3f);
        // Slot 3 drives the wet.
        params().filter[0].amount (Destination::wet, 2, Side::left)->setPlainValueNotifyingHost (0.4f);
        for (auto& b : buttons)
            b->updateSlots();
    }

    ~HighlighterTest() override
    {
        for (auto& b : buttons)
            highlighter.removeButton (b.get());
        for (auto& pillar : pillars)
            pillar.removeMouseListener (&highlighter);
    }

    std::vector<bool> lit() const { return { cutoff->highlighted, resonance->highlighted, wet->highlighted }; }

    ModulationHighlighter highlighter;
    std::array<juce::Component, 2> pillars;
    std::array<juce::Component, 2> knobs;
    ModulationButton *cutoff, *resonance, *wet, *unregistered;
};

TEST_F (HighlighterTest, HoveringAPillarOrAnyOfItsChildrenLightsTheButtonsThatItsSlotDrives)
{
    moveTo ({ 20, 310 }); // slot 2's frame
    EXPECT_EQ (lit(), (std::vector<bool> { true, true, false }));
    EXPECT_FALSE (unregistered->highlighted);

    moveTo ({ 80, 380 }); // its knob: an exit and an enter, the same set lit again
    EXPECT_EQ (lit(), (std::vector<bool> { true, true, false }));

    moveTo ({ 330, 310 }); // slot 3's frame
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, true }));

    moveTo ({ 5, 5 }); // outside every pillar
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, false }));
}

TEST_F (HighlighterTest, ASwitchedOffSlotLightsNothingAndLeavingClearsEveryHighlight)
{
    power (1, false);
    for (auto& b : buttons)
        b->updateSlots();
    moveTo ({ 20, 310 });
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, false }));

    // The pointer over the wet button lit it; leaving a pillar clears that too.
    moveTo ({ 320, 60 });
    EXPECT_TRUE (wet->highlighted);
    wet->highlighted = true;
    moveTo ({ 20, 310 });
    moveTo ({ 5, 5 });
    EXPECT_FALSE (wet->highlighted);

    {
        const ModulationHighlighter::Registration scoped (highlighter, *unregistered);
        EXPECT_TRUE (highlighter.isRegistered (unregistered));
    }
    EXPECT_FALSE (highlighter.isRegistered (unregistered));

    EXPECT_EQ (ModulationHighlighter::findSlotIndex (&knobs[1]), 2);
    EXPECT_EQ (ModulationHighlighter::findSlotIndex (cutoff), -1);
    EXPECT_EQ (ModulationHighlighter::findSlotIndex (nullptr), -1);
}
