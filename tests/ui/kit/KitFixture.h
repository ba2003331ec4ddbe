#pragma once

#include "core/params/KorParamControls.h"
#include "core/params/KorParamFilter.h"
#include "core/params/KorParamSelector.h"
#include "core/params/KorParamUndo.h"
#include "dsp/catalogue/SliderRange.h"
#include "tests/support/BareProcessor.h"
#include "ui/kit/KorLnF.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <map>

/** The processor that holds the kit's parameters. */
class KitProcessor : public BareProcessor
{
public:
    const juce::String getName() const override { return "Kit"; }
};

/** Counts each parameter's gesture starts, ends and value notifications, and checks their order. */
class GestureCounter : public juce::AudioProcessorParameter::Listener
{
public:
    void parameterValueChanged (int index, float value) override
    {
        auto& c = counts[index];
        ++c.values;
        c.last = value;
        if (c.open == 0)
            ++c.outsideGesture;
        else
            c.changedInGesture = true;
    }

    void parameterGestureChanged (int index, bool starting) override
    {
        auto& c = counts[index];
        if (starting)
        {
            ++c.begins;
            ++c.open;
            c.changedInGesture = false;
        }
        else
        {
            ++c.ends;
            --c.open;
            if (c.changedInGesture)
                ++c.changingGestures;
            c.changedInGesture = false;
        }
        if (c.open < 0 || c.open > 1)
            ++c.unbalanced;
    }

    struct Counts
    {
        int begins = 0, ends = 0, values = 0, open = 0, unbalanced = 0, outsideGesture = 0;
        /** Gestures in which the value changed; a press without movement makes an empty one. */
        int changingGestures = 0;
        bool changedInGesture = false;
        float last = 0.0f;
    };

    Counts of (const KorParam& param) { return counts[param.getParameterIndex()]; }
    void clear() { counts.clear(); }

    std::map<int, Counts> counts;
};

/** A handful of parameters of the kinds the widgets meet, with an undo history whose clock the test
    moves, so that separate actions never share a transaction. The product look-and-feel is the default. */
struct KitParams
{
    KitParams()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());

        continuous = add (new KorParam ("Continuous", "LEVEL", KorParamRange (0.0, 1.0), 0.5));
        wide = add (new KorParam ("Wide", "WIDE", KorParamRange (-10.0, 30.0), 0.0));
        stepped = add (new KorParamSelector ("Stepped", 0, 4, "STEPS"));
        fourWay = add (new KorParamSelector ("FourWay", 0, 3, "MODE"));
        toggle = add (new KorParamOnOff ("Toggle", "POWER", true, "On", "Off"));
        resonance = add (new KorParamFilterRes ("Resonance"));
        selector = add (new KorParamFilter ("Selector", "TYPE", {}, false));
        percent = add (new KorParamPercent ("Percent", "Wet", 100.0f));
        coarse = add (new KorParam ("Coarse", "SHIFT", KorParamRange (0.0, 1.0), 0.5));

        fiveSteps = SliderRange (KorParamRange (0.0, 1.0), 5, { "a", "b", "c", "d", "e" }, "TYPE");
        selector->setSliderRange (fiveSteps);

        std::vector<KorParam*> inOrder;
        for (auto* p : processor.getParameters())
            inOrder.push_back (static_cast<KorParam*> (p));
        undo.registerParameters (inOrder);
        for (auto* p : inOrder)
            p->addListener (&gestures);
    }

    ~KitParams()
    {
        for (auto* p : processor.getParameters())
            p->removeListener (&gestures);
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    template <typename P>
    P* add (P* param)
    {
        processor.addParameter (param);
        return param;
    }

    /** Moves the clock past the grouping window, so that the next action makes its own transaction. */
    void nextAction() { now += 1000; }

    int undoSteps() const { return undoManager.getUndoDescriptions().size(); }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    KitProcessor processor;
    juce::UndoManager undoManager;
    juce::int64 now = 1'000'000;
    KorParamUndo undo { undoManager, [this] { return now; } };
    GestureCounter gestures;
    SliderRange fiveSteps;

    KorParam* continuous;
    KorParam* wide;
    KorParamSelector* stepped;
    KorParamSelector* fourWay;
    KorParamOnOff* toggle;
    KorParamFilterRes* resonance;
    KorParamFilter* selector;
    KorParamPercent* percent;
    KorParam* coarse;
};

/** Synthesises the mouse events that a component would receive from the framework, in the framework's
    order, and hands them to the component directly. */
class Mouse
{
public:
    explicit Mouse (juce::Component& target) : component (target) {}

    static constexpr auto left = juce::ModifierKeys::leftButtonModifier;
    static constexpr auto right = juce::ModifierKeys::rightButtonModifier;
    static constexpr auto shift = juce::ModifierKeys::shiftModifier;

    void move (juce::Point<float> at)
    {
        auto event = make (at, {}, 1, false);
        component.mouseEnter (event);
        component.mouseMove (event);
    }

    void press (juce::Point<float> at, int mods = left, int clicks = 1)
    {
        downAt = at;
        downTime = tick();
        component.mouseDown (make (at, juce::ModifierKeys (mods), clicks, false));
    }

    void dragTo (juce::Point<float> at, int mods = left)
    {
        component.mouseDrag (make (at, juce::ModifierKeys (mods), 1, true));
        last = at;
    }

    /** The framework reports a release with the buttons that were down before it. */
    void release (int mods = left, int clicks = 1)
    {
        component.mouseUp (make (last, juce::ModifierKeys (mods), clicks, last != downAt));
    }

    /** A press, drags in `steps` to `to`, and the release. */
    void drag (juce::Point<float> from, juce::Point<float> to, int mods = left, int steps = 4)
    {
        move (from);
        press (from, mods);
        last = from;
        for (int i = 1; i <= steps; ++i)
            dragTo (from + (to - from) * ((float) i / (float) steps), mods);
        release (mods);
    }

    void doubleClick (juce::Point<float> at)
    {
        move (at);
        last = at;
        press (at, left, 1);
        release (left, 1);
        press (at, left, 2);
        release (left, 2);
        component.mouseDoubleClick (make (at, juce::ModifierKeys (left), 2, false));
    }

    void wheel (juce::Point<float> at, float deltaY, int mods = 0, bool reversed = false, float deltaX = 0.0f)
    {
        juce::MouseWheelDetails details { deltaX, deltaY, reversed, false, false };
        component.mouseWheelMove (make (at, juce::ModifierKeys (mods), 1, false, tick()), details);
    }

    /** The same wheel event delivered again, as some hosts do. */
    void wheelAgain (juce::Point<float> at, float deltaY)
    {
        juce::MouseWheelDetails details { 0.0f, deltaY, false, false, false };
        component.mouseWheelMove (make (at, {}, 1, false, juce::Time (time)), details);
    }

    juce::MouseEvent make (juce::Point<float> at, juce::ModifierKeys mods, int clicks, bool dragged,
                           juce::Time when = {})
    {
        if (when == juce::Time())
            when = juce::Time (time);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, mods, 1.0f, 0.0f, 0.0f, 0.0f,
                                 0.0f, &component, &component, when, downAt, downTime, clicks, dragged);
    }

private:
    juce::Time tick()
    {
        time += 50;
        return juce::Time (time);
    }

    juce::Component& component;
    juce::Point<float> downAt, last;
    juce::Time downTime;
    juce::int64 time = 1'000'000'000;
};
