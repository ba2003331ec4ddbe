/*
 * Tests the filter panel inside a real MainWindow: which slot it shows, where its controls lie and
 * what clicks on them do. Tests on the plain fixture call update and the mouse handlers directly,
 * while those on the desktop fixture send mouse events through the window's peer, so hit testing
 * is covered too. A change of tab or filter order reaches the panel through update on the filters
 * UI, which may replace the container; pointers into the old one must not be used after that.
 * Mouse positions are in window coordinates, and the panel starts 28 px below the window's top.
 */
#include "tests/ui/editor/EditorFixture.h"
#include "ui/modulation/amount/ModulationPopup.h"

namespace
{
struct Panel : EditorProcessor, ::testing::Test
{
    Panel()
    {
        window.setBounds (0, 0, 960, 514);
        window.setVisible (true);
    }
    Params& params() { return processor.getParams(); }
    // Takes a value in the parameter's own units and converts it, since the host call expects 0 to
    // 1.
    void set (KorParam& parameter, double plain) { parameter.setValueNotifyingHost (parameter.normalise (plain)); }

    // Built after the EditorProcessor base that supplies the processor, and destroyed before it,
    // so the window never outlives what it refers to.
    MainWindow window { processor, processor };
};
} // namespace

TEST_F (Panel, ANewShownSlotGetsANewPanelAndANewTypeDoesNot)
{
    auto& filters = window.getFiltersUI();
    set (*params().editor.selectedTab, 0);
    set (*params().global.filterOrder, 0);
    filters.update (false);
    auto* first = filters.getContainer();
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getSlot(), 0);

    set (*params().filter[0].selectedFilter, 7);
    // The return value tells whether the panel was replaced. A new type in the same slot must keep
    // the same object, which the pointer comparison confirms.
    EXPECT_FALSE (filters.update (false));
    EXPECT_EQ (filters.getContainer(), first);

    set (*params().editor.selectedTab, 2);
    EXPECT_TRUE (filters.update (false));
    EXPECT_EQ (filters.getContainer()->getSlot(), 2);

    set (*params().global.filterOrder, 5); // "321": the selected tab now shows slot 0
    EXPECT_TRUE (filters.update (false));
    EXPECT_EQ (filters.getContainer()->getSlot(), 0);
}

TEST_F (Panel, AClickOnTheCutoffScalesTopLabelSetsHalfTheCutoff)
{
    set (*params().editor.selectedTab, 0);
    set (*params().global.filterOrder, 0);
    window.getFiltersUI().update (false);
    // The lookup returns the topmost component that accepts the mouse there, so the cast also
    // fails if something else covers the label.
    auto* target = window.getComponentAt (221, 55);
    ASSERT_NE (target, nullptr);
    auto* legend = dynamic_cast<SondrelRadialKnobLegend*> (target);
    ASSERT_NE (legend, nullptr) << "the top label of the cutoff scale lies under (221, 55)";
    // Mouse events carry positions relative to the component that receives them, so the window
    // point has to be converted.
    const auto at = legend->getLocalPoint (&window, juce::Point<float> (221.0f, 55.0f));
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  legend, legend, now, at, now, 1, false);
    legend->mouseMove (event);
    legend->mouseDown (event);
    EXPECT_DOUBLE_EQ (params().filter[0].cutoff->plain(), 0.5);
    EXPECT_EQ (params().filter[0].cutoff->getCurrentValueAsText(), "659.3Hz");
}

TEST_F (Panel, TheTuningSlidersShowSemitonesAndCentsWithTheirUnitsFromTheFirstText)
{
    auto& cutoff = *params().filter[1].cutoff;
    // The travel from 0 to 1 spans 120 semitones: 1.25 / 120 is about 0.0104, which splits into 1
    // whole semitone and 0.25, or 25 cents.
    set (cutoff, 0.5 + 1.25 / 120.0); // 1.25 semitones above the middle
    set (*params().global.filterOrder, 0);
    set (*params().editor.selectedTab, 1);
    window.getFiltersUI().update (false);
    auto& panel = *window.getFiltersUI().getContainer();
    auto& semitones = panel.getCoarseTune();
    auto& cents = panel.getFineTune();
    // Neither slider has been updated directly by the test yet, so the first text of a fresh panel
    // must already carry value and unit.
    EXPECT_EQ (semitones.getValueText(), juce::String ("1s")) << "a new panel";
    EXPECT_EQ (cents.getValueText(), juce::String ("25c")) << "a new panel";

    // The middle is the zero point, and the top gives (1.0 - 0.5) x 120 = 60 semitones with no
    // cents left over.
    for (const auto& [plain, coarse, fine] : { std::tuple { 0.5, "0s", "0c" }, std::tuple { 1.0, "60s", "0c" } })
    {
        set (cutoff, plain);
        semitones.update (false);
        cents.update (false);
        EXPECT_EQ (semitones.getValueText(), juce::String (coarse)) << plain;
        EXPECT_EQ (cents.getValueText(), juce::String (fine)) << plain;
    }
}

namespace
{
/** The panel in a window on the desktop, clicked through its peer as the host delivers it. */
struct PanelOnScreen : Panel
{
    PanelOnScreen()
    {
        set (*params().editor.selectedTab, 0);
        set (*params().global.filterOrder, 0);
        window.getFiltersUI().update (false);
        // Creates the peer that send() dereferences; without it there is no window handle to
        // deliver events through.
        window.addToDesktop (0);
    }
    // Runs before the base class destroys the window, so the peer goes while the window is still
    // whole.
    ~PanelOnScreen() override { window.removeFromDesktop(); }

    void send (juce::Point<int> at, juce::ModifierKeys mods)
    {
        // Event times must keep rising; 20 ms separate the move, the press and the release of one
        // click.
        time += 20;
        window.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), mods,
                                            juce::MouseInputSource::defaultPressure, 0.0f, time);
    }
    void click (juce::Point<int> at)
    {
        // The full second between clicks keeps JUCE from counting two of them at the same place as
        // a double click.
        time += 1000;
        // A move without buttons comes first, so that the component under the pointer is entered
        // before it is pressed.
        send (at, {});
        send (at, juce::ModifierKeys::leftButtonModifier);
        send (at, {});
    }

    // Fetched anew on each call, because a change of the shown slot puts another panel in its
    // place.
    FilterContainer& container() { return *window.getFiltersUI().getContainer(); }

    juce::int64 time = 10'000'000;
};
} // namespace

TEST_F (PanelOnScreen, WithSlotOneOnAClickUnderTheCutoffOpensItsAmountPopup)
{
    // This is the centre of the cutoff button: 202 + 38 / 2 = 221 across and 173 + 24 / 2 + 28 =
    // 213 down, the 28 being the panel's offset in the window.
    click ({ 221, 213 });
    EXPECT_FALSE (window.popupDisplay.isShowing()) << "no slot is on: nothing to offer";

    params().modSlot[0].power->setPlainValueNotifyingHost (1.0f);
    // Tells the buttons about the slot just switched on without waiting for a timer.
    for (auto* button : container().getModulationButtons())
        button->updateSlots();

    struct Case
    {
        juce::Point<int> at;
        const char* title;
        bool modeSelector;
    };
    // Pan has no stereo modes, so its popup offers no selector.
    for (const auto c : { Case { { 221, 213 }, "CUTOFF", true }, Case { { 821, 197 }, "PAN", false } })
    {
        click (c.at);
        ASSERT_TRUE (window.popupDisplay.isShowing()) << c.title;
        // The display holds a generic content component, so the cast also proves that the right
        // kind of popup was opened.
        auto* popup = dynamic_cast<ModulationPopup*> (window.popupDisplay.getContent());
        ASSERT_NE (popup, nullptr) << c.title;
        EXPECT_EQ (popup->getTitle(), c.title);
        // One slot is on, so the popup shows one row, and slider 0 is the one to look at.
        EXPECT_EQ (popup->getShownCount(), 1) << c.title;
        ASSERT_NE (popup->getSlider (0), nullptr) << c.title;
        EXPECT_EQ (popup->getSlider (0)->hasModeSelector(), c.modeSelector) << c.title;
        // Closes the popup so that the next case has to open its own and cannot pass on the one
        // left over.
        window.popupDisplay.closePopup();
    }
}

TEST_F (PanelOnScreen, EveryAmountButtonIsAtItsPlaceAndRegisteredWhileItsPanelLives)
{
    struct Case
    {
        const char* name;
        juce::Rectangle<int> bounds;
        juce::Point<int> popupOffset;
    };
    // The rows are matched to the buttons by index, so they must stay in the order in which
    // getModulationButtons returns them.
    const Case cases[] {
        { "Cutoff", { 202, 173, 38, 24 }, { 0, 40 } },     { "Resonance", { 369, 173, 38, 24 }, { 0, 40 } },
        { "Pan", { 797, 157, 48, 24 }, { 0, 0 } },         { "Filter In", { 54, 156, 38, 20 }, { 0, 33 } },
        { "Filter Out", { 868, 156, 38, 20 }, { 0, 33 } }, { "Filter Wet", { 797, 73, 48, 24 }, { 0, 52 } }
    };
    auto& highlighter = window.getHighlighter();
    const auto buttons = container().getModulationButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        EXPECT_EQ (buttons[i]->getDestinationName(), cases[i].name);
        EXPECT_EQ (buttons[i]->getBounds(), cases[i].bounds) << cases[i].name;
        EXPECT_EQ (buttons[i]->popupOffset, cases[i].popupOffset) << cases[i].name;
        EXPECT_FALSE (buttons[i]->drawBackground) << cases[i].name;
        EXPECT_TRUE (highlighter.isRegistered (buttons[i])) << cases[i].name;
    }
    for (int k = 0; k < 4; ++k)
    {
        auto& slider = container().getSlider (k);
        // The four type sliders stand side by side without gaps, 74 px apart; the last one starts
        // at 471 + 74 x 3 = 693.
        EXPECT_EQ (slider.getBounds(), juce::Rectangle<int> (471 + 74 * k, 23, 74, 174));
        EXPECT_TRUE (highlighter.isRegistered (&slider.getModulationButton())) << k;
    }
    // Index 2 is the pan button. Its popup has no mode selector, yet the button must not count as
    // mono.
    EXPECT_FALSE (buttons[2]->isMono());

    // Slot 1 drives the cutoff: hovering its pillar lights the cutoff button and nothing else.
    params().modSlot[0].power->setPlainValueNotifyingHost (1.0f);
    params().filter[0].amount (Destination::cutoff, 0, Side::left)->setPlainValueNotifyingHost (0.5f);
    for (auto* button : buttons)
        button->updateSlots();
    highlighter.highlightSlot (0, true);
    for (auto* button : buttons)
        EXPECT_EQ (button->highlighted, button == buttons[0]) << button->getDestinationName();
    highlighter.highlightSlot (0, false);

    // The switch of tab replaces the panel, so the pointers in `buttons` are not used from here
    // on. The new buttons must be registered, and the highlight call at the end would reach dead
    // ones if the old panel had left its own behind.
    set (*params().editor.selectedTab, 1);
    window.getFiltersUI().update (false);
    for (auto* button : container().getModulationButtons())
        EXPECT_TRUE (highlighter.isRegistered (button));
    highlighter.highlightSlot (0, true); // touches only the new panel's buttons
}

TEST_F (PanelOnScreen, AClickOnEitherMeterClearsEveryClipLightOfTheEditor)
{
    for (const bool input : { true, false })
    {
        // Gathers the clip flags of the input and output meters of all filter slots and of the
        // voice output, since one click has to clear them together.
        std::vector<std::atomic<bool>*> flags;
        for (auto& slot : params().filterLive)
            for (auto* meter : { &slot.inputMeter, &slot.outputMeter })
                for (auto& channel : *meter)
                    flags.push_back (&channel.clipped);
        for (auto& channel : params().voiceLive.output)
            flags.push_back (&channel.clipped);
        // The flags are raised again for each meter; otherwise the second pass would succeed on
        // what the first click had cleared.
        for (auto* flag : flags)
            flag->store (true);

        auto& meter = input ? container().getInputMeter() : container().getOutputMeter();
        EXPECT_EQ (meter.getBounds(),
                   input ? juce::Rectangle<int> (1, 55, 21, 77) : juce::Rectangle<int> (938, 55, 21, 77));
        click (window.getLocalPoint (&meter, meter.getLocalBounds().getCentre()));
        for (size_t i = 0; i < flags.size(); ++i)
            EXPECT_FALSE (flags[i]->load()) << (input ? "input" : "output") << " meter, flag " << i;
    }
}

TEST_F (PanelOnScreen, TheVisualTakesTheSlotsLiveValuesInTheirOwnUnits)
{
    // The engine publishes the modulated resonance in plain units, above 1 for a self-oscillating type.
    auto& live = params().filterLive[0];
    live.value (Destination::cutoff, 0).store (0.5);
    live.value (Destination::resonance, 0).store (1.2);
    // The second channel gets a different value, so a mix-up of the channels would show in the
    // snapshot.
    live.value (Destination::resonance, 1).store (0.3);
    live.value (Destination::sliderD, 0).store (0.75);
    // The centre of the visual: 177 + 44 = 221 across and 61 + 44 = 105 down, plus the panel's
    // offset of 28.
    auto* visuals = dynamic_cast<SondrelVisuals*> (window.getComponentAt (221, 105 + 28));
    ASSERT_EQ (visuals, nullptr) << "the visual lets the mouse through to the knob";
    SondrelVisuals* found = nullptr;
    // As the visual takes no mouse, a lookup by position cannot find it; it is searched for among
    // the panel's direct children.
    for (auto* child : container().getChildren())
        if (auto* v = dynamic_cast<SondrelVisuals*> (child))
            found = v;
    ASSERT_NE (found, nullptr);
    EXPECT_EQ (found->getBounds(), juce::Rectangle<int> (177, 61, 88, 88));
    ASSERT_NE (found->painter(), nullptr);
    const auto snapshot = found->painter()->makeSnapshot();
    EXPECT_FLOAT_EQ (snapshot.p[0], 0.5f);
    // Resonance arrives as 1.2 from the first channel, neither clamped to 1 nor averaged with the
    // 0.3 of the second.
    EXPECT_FLOAT_EQ (snapshot.p[1], 1.2f);
    EXPECT_FLOAT_EQ (snapshot.p[5], 0.75f);
}

TEST_F (Panel, TheTabStripLeavesTheTopOfTheCutoffScaleInSight)
{
    // The strip reaches 26 px down over the panel; the "0" of the cutoff scale stands partly under it.
    window.getFiltersUI().update (true);
    // At a scale of 1.0 one image pixel is one window pixel, so the coordinates below can be read
    // as window positions.
    const auto image = window.createComponentSnapshot ({ 0, 0, 960, 514 }, true, 1.0f);
    // A pixel to the left of the label serves as the background to compare with, which avoids a
    // fixed colour in the test.
    const auto ground = image.getPixelAt (150, 50);
    auto inked = 0;
    for (int y = 44; y < 54; ++y)
        for (int x = 214; x < 229; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            // Counts pixels whose brightness is more than 0.2 away from the background, lighter or
            // darker, in an area of 15 x 10.
            inked += std::abs (c.getBrightness() - ground.getBrightness()) > 0.2f ? 1 : 0;
        }
    EXPECT_GT (inked, 3) << "the label's upper half shows between the tabs' foot and the panel";
}
