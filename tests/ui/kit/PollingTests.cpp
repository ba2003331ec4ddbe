/*
 * Checks when widgets poll their parameters, when they repaint, and how pollers behave if the set
 * of them changes during a tick. The widgets live in a real desktop window, since polling depends
 * on visibility and painting needs a window. Timers and paints run from the message loop, so the
 * tests wait with waitUntil() for a counter to advance and then compare it with earlier readings.
 * To show that something does not happen, another widget or poller is counted meanwhile as proof
 * that time has passed.
 */
#include "tests/support/MessageLoop.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/Knobs.h"

#include <functional>
#include <memory>

namespace
{
/** A plain window that paints its whole area, as an opaque desktop window must. */
struct OpaqueWindow : juce::Component
{
    OpaqueWindow() { setOpaque (true); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff151522)); }
};

/** A knob that counts its polls and its paints. */
struct CountingKnob : BasicKnob
{
    CountingKnob (KorParam& param) : BasicKnob (param, nullptr) {}

    bool update (bool force) override
    {
        // Counted before the base class decides whether anything changed, so polls without a
        // repaint are included.
        ++polls;
        return BasicKnob::update (force);
    }

    void paint (juce::Graphics& g) override
    {
        ++paints;
        BasicKnob::paint (g);
    }

    int polls = 0, paints = 0;
};

// Adds no behaviour of its own; it only makes the rate accessible, so that a test can set it
// before the component is shown.
struct Meter : TimerComponent
{
    void timerCallback() override {}
    using TimerComponent::refreshRate;
};

struct PollingTest : testing::Test
{
    KitParams kit;
    OpaqueWindow window;

    PollingTest()
    {
        window.setBounds (0, 0, 400, 120);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    ~PollingTest() override { window.removeFromDesktop(); }

    // Takes a value in the parameter's own units, such as 3.0 for a selector from 0 to 4, and
    // normalises it, because setValue() expects the range from 0 to 1.
    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }
};
} // namespace

TEST_F (PollingTest, OnlyAVisibleWidgetPollsAtItsRate)
{
    CountingKnob shown (*kit.continuous), neverShown (*kit.wide);
    window.addAndMakeVisible (shown);
    window.addChildComponent (neverShown);
    shown.setBounds (0, 0, 100, 100);

    EXPECT_EQ (shown.getTimerInterval(), 16);
    ASSERT_TRUE (waitUntil ([&] { return shown.polls >= 3; }));
    EXPECT_EQ (neverShown.polls, 0);
    EXPECT_FALSE (neverShown.isTimerRunning());

    // Visibility alone stops and restarts the timer, and the interval must come back unchanged.
    shown.setVisible (false);
    EXPECT_FALSE (shown.isTimerRunning());
    shown.setVisible (true);
    EXPECT_EQ (shown.getTimerInterval(), 16);

    Meter meter;
    window.addAndMakeVisible (meter);
    EXPECT_EQ (meter.getTimerInterval(), 33);

    Meter stopped;
    // Set before the component is added, because becoming visible is what starts the timer. A rate
    // of 0 means no timer at all.
    stopped.refreshRate = 0;
    window.addAndMakeVisible (stopped);
    EXPECT_FALSE (stopped.isTimerRunning());
}

TEST_F (PollingTest, AHiddenOrUnchangedWidgetDoesNotRepaint)
{
    CountingKnob changing (*kit.continuous), unchanged (*kit.wide), hidden (*kit.stepped);
    window.addAndMakeVisible (changing);
    window.addAndMakeVisible (unchanged);
    window.addChildComponent (hidden);
    // The knobs are placed 50 pixels apart, so that repainting one cannot force a paint of its
    // neighbour and spoil the counts.
    changing.setBounds (0, 0, 100, 100);
    unchanged.setBounds (150, 0, 100, 100);
    hidden.setBounds (300, 0, 100, 100);

    ASSERT_TRUE (waitUntil ([&] { return changing.paints > 0 && unchanged.paints > 0; }));
    // Let the window's first exposures pass.
    const auto settled = unchanged.polls + 10;
    ASSERT_TRUE (waitUntil ([&] { return unchanged.polls >= settled; }));
    const auto unchangedPaints = unchanged.paints;
    const auto changingPaints = changing.paints;

    setPlain (*kit.continuous, 0.9);
    // The hidden knob's parameter changes too, so its zero counts further down are not merely due
    // to an unchanged value.
    setPlain (*kit.stepped, 3.0);
    ASSERT_TRUE (waitUntil ([&] { return changing.paints > changingPaints; }));

    // Several more polls of each widget pass before the counts are read.
    const auto polls = changing.polls;
    ASSERT_TRUE (waitUntil ([&] { return changing.polls >= polls + 5 && unchanged.polls >= polls + 5; }));
    EXPECT_EQ (unchanged.paints, unchangedPaints);
    EXPECT_EQ (hidden.paints, 0);
    EXPECT_EQ (hidden.polls, 0);
}

namespace
{
/** A poller that counts its ticks and may run something in one. */
struct CountingPoller : SharedPollTimer
{
    void timerCallback() override
    {
        ++ticks;
        if (onTick)
            onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};
} // namespace

TEST (SharedPollTimer, PollersStartedOrDeletedDuringATickAreSafe)
{
    CountingPoller first, started;
    auto deleted = std::make_unique<CountingPoller>();
    auto deletedTicks = 0;
    // Runs on every tick of `first`, but deletes only once. `started` is therefore asked to start
    // at the same interval again and again, and must still receive its ticks.
    first.onTick = [&]
    {
        if (deleted != nullptr)
        {
            deletedTicks = deleted->ticks;
            deleted.reset(); // it comes after this one in the same tick
        }
        started.startTimer (16);
    };
    first.startTimer (16);
    deleted->startTimer (16);
    EXPECT_EQ (first.getTimerInterval(), 16);

    ASSERT_TRUE (waitUntil ([&] { return started.ticks >= 2; }));
    // Pollers are called in the order they were started, so `first` deletes the other before its
    // turn comes.
    EXPECT_EQ (deletedTicks, 0) << "the deleted poller had not been called before the first tick";
    // If `first` starts it in tick 1, `started` is called in ticks 2 and 3 and has 2 ticks when
    // `first` has 3.
    EXPECT_GE (first.ticks, started.ticks + 1) << "a poller started in a tick is first called in the next one";

    // Moving to another interval leaves the first one; stopping ends the ticks.
    started.startTimer (33);
    EXPECT_EQ (started.getTimerInterval(), 33);
    first.stopTimer();
    started.stopTimer();
    EXPECT_FALSE (first.isTimerRunning());
    const auto firstTicks = first.ticks, startedTicks = started.ticks;
    CountingPoller witness;
    witness.startTimer (16);
    // Three ticks of 16 ms take about 48 ms, longer than the 33 ms interval, so a poller that was
    // still running would have ticked by now.
    ASSERT_TRUE (waitUntil ([&] { return witness.ticks >= 3; }));
    EXPECT_EQ (first.ticks, firstTicks);
    EXPECT_EQ (started.ticks, startedTicks);
}
