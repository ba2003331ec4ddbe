#include "tests/ui/editor/EditorFixture.h"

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
    void set (KorParam& parameter, double plain) { parameter.setValueNotifyingHost (parameter.normalise (plain)); }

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
    auto* target = window.getComponentAt (221, 55);
    ASSERT_NE (target, nullptr);
    auto* legend = dynamic_cast<SondrelRadialKnobLegend*> (target);
    ASSERT_NE (legend, nullptr) << "the top label of the cutoff scale lies under (221, 55)";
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
