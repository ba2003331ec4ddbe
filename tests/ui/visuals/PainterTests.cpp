/*
 * Checks the component that owns a filter picture and the painter it creates for the selected
 * type. SlotVisual wires both to a type parameter and a set of live values, as one filter slot
 * would. A test changes either of these, calls update or paints a snapshot, and waits for the
 * rendered image, which arrives after the paint that asked for it. The selected type decides which
 * painter exists; the live values and the pixel scale decide what it renders.
 */
#include "core/params/Params.h"
#include "tests/support/MessageLoop.h"
#include "tests/ui/visuals/VisualTestSupport.h"
#include "ui/kit/KorLnF.h"

#include <gtest/gtest.h>

namespace
{
// A single filter slot with its visuals. The record holds pointers into liveValues, so liveValues
// is declared before visuals and is destroyed after it.
struct SlotVisual
{
    SlotVisual()
    {
        // Walks six consecutive destinations from cutoff on, which relies on the enum listing them
        // in the order of the record's values.
        for (size_t i = 0; i < record.values.size(); ++i)
            record.values[i] = &liveValues.value ((Destination) ((int) Destination::cutoff + (int) i), 0);

        visuals = std::make_unique<SondrelVisuals> (&selectedFilter, record);
        visuals->setLookAndFeel (&lookAndFeel);
        visuals->setSize (88, 88);
    }

    std::atomic<double>& live (Destination d) { return liveValues.value (d, 0); }

    // The parameter takes a normalised value over its range of 0 to 63, so type 24 is stored as
    // about 0.381.
    void selectType (double type) { selectedFilter.setValue ((float) (type / 63.0)); }

    /** Paints the owner as a screen at `scale` would, and returns what it drew. */
    juce::Image paintAt (float scale)
    {
        return visuals->createComponentSnapshot (visuals->getLocalBounds(), true, scale);
    }

    MyLnF lookAndFeel;
    KorParam selectedFilter { "F1 Selected Filter", {}, KorParamRange (0.0, 63.0), 0.0 };
    FilterSlotLive liveValues;
    FilterVisualParams record;
    std::unique_ptr<SondrelVisuals> visuals;

    ~SlotVisual()
    {
        // The pointer is null once a test has deleted the visuals itself, as the last one does.
        if (visuals != nullptr)
            visuals->setLookAndFeel (nullptr);
    }
};

/** Whether a component, or any of its children, takes mouse clicks from the knob beneath. */
bool interceptsClicks (const juce::Component& component)
{
    // JUCE returns both answers through these references: one for the component itself, one for
    // its children.
    bool self = true, children = true;
    component.getInterceptsMouseClicks (self, children);
    return self || children;
}
} // namespace

TEST (SondrelVisuals, TypeIsTheSelectedFilterRoundedHalfUp)
{
    // Half up means 1.5 gives 2 while 1.4 stays at 1. A result outside the types gives -1, as -3
    // does.
    for (const auto& [plain, type] : { std::pair { 1.4, 1 }, { 1.5, 2 }, { 0.49, 0 }, { 62.6, 63 }, { -3.0, -1 } })
        EXPECT_EQ (SondrelVisuals::typeOf (plain), type) << plain;

    // NaN and huge values have to be caught before a conversion to int, which is undefined for
    // them.
    EXPECT_EQ (SondrelVisuals::typeOf (std::numeric_limits<double>::quiet_NaN()), -1);
    EXPECT_EQ (SondrelVisuals::typeOf (1.0e12), -1);
}

TEST (SondrelVisuals, RebuildsThePainterOnlyWhenTheTypeChanges)
{
    SlotVisual slot;
    auto* first = slot.visuals->painter();
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getParentComponent(), slot.visuals.get());
    EXPECT_FALSE (interceptsClicks (*slot.visuals));
    EXPECT_FALSE (interceptsClicks (*first));

    EXPECT_FALSE (slot.visuals->update (false));
    EXPECT_EQ (slot.visuals->painter(), first);

    // The glow and self-oscillation colours come from the palette's slots 0 and 60.
    const auto snapshot = first->makeSnapshot();
    EXPECT_EQ (snapshot.colour1, SondrelVisuals::defaultColour1);
    EXPECT_EQ (snapshot.colour2, SondrelVisuals::defaultColour2);

    slot.selectType (24.0);
    EXPECT_FALSE (slot.visuals->update (false));
    EXPECT_EQ (slot.visuals->currentType(), 24);
    EXPECT_NE (slot.visuals->painter(), first);
    // A single child shows that the old painter left when the new one came in.
    EXPECT_EQ (slot.visuals->getNumChildComponents(), 1);
    EXPECT_EQ (slot.visuals->painter()->getBounds(), slot.visuals->getLocalBounds());

    // Within one rounded type the painter stays; past half way it is the next type's.
    auto* comb = slot.visuals->painter();
    slot.selectType (24.4);
    slot.visuals->update (false);
    EXPECT_EQ (slot.visuals->painter(), comb);
    slot.selectType (24.6);
    slot.visuals->update (false);
    EXPECT_EQ (slot.visuals->currentType(), 25);
    EXPECT_NE (slot.visuals->painter(), comb);
}

TEST (SondrelVisuals, FirstPaintStartsRenderingAtTheScreensScale)
{
    SlotVisual slot;
    slot.live (Destination::resonance) = 0.7;
    auto* painter = slot.visuals->painter();

    const auto first = slot.paintAt (2.0f);
    EXPECT_EQ (coverageIn (first, first.getBounds()), 0.0) << "the first paint has no frame yet";

    ASSERT_TRUE (waitUntil ([&] { return painter->currentImage().isValid(); }));
    // 88 units at scale 2 make an image 176 pixels wide.
    EXPECT_EQ (painter->renderScale(), 2.0f);
    EXPECT_EQ (painter->currentImage().getWidth(), 176);

    const auto second = slot.paintAt (2.0f);
    EXPECT_GT (coverageIn (second, second.getBounds()), 100.0);

    // A new pixel scale renders the picture again at that resolution.
    slot.paintAt (1.0f);
    ASSERT_TRUE (waitUntil ([&] { return painter->currentImage().getWidth() == 88; }));
}

TEST (SondrelVisuals, FollowsTheLiveValues)
{
    SlotVisual slot;
    auto* painter = slot.visuals->painter();
    slot.paintAt (1.0f);
    ASSERT_TRUE (waitUntil ([&] { return painter->currentImage().isValid(); }));
    // A plain copy of a juce::Image shares its pixels, so a deep copy is needed to keep the old
    // picture for comparison.
    const auto before = painter->currentImage().createCopy();
    const auto framesBefore = painter->framesRendered();

    for (auto cutoff = 0.1; cutoff < 1.0; cutoff += 0.1)
        slot.live (Destination::cutoff) = cutoff;

    // Both conditions are needed: a new frame may look the same while the values are still on
    // their way.
    ASSERT_TRUE (waitUntil (
        [&] {
            return painter->framesRendered() > framesBefore
                   && differenceBetween (before, painter->currentImage()) > 20.0;
        }));
}

TEST (SondrelVisuals, DeletingThePainterWhileItRendersIsSafe)
{
    // Where the render stands when the owner goes depends on timing, so several rounds are run.
    for (int round = 0; round < 5; ++round)
    {
        SlotVisual slot;
        slot.selectType (32.0);
        slot.visuals->update (false);
        slot.live (Destination::cutoff) = 1.0;
        slot.paintAt (2.0f);

        for (int i = 0; i < 10; ++i)
            slot.visuals->painter()->update();

        // Deletes the owner and its painter just after the updates, when a render may still be
        // under way.
        slot.visuals.reset();
        // Messages still queued from that render are delivered now, after their painter has gone.
        deliverPendingMessages();
    }
}
