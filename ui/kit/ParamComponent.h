#pragma once

#include "core/params/KorParam.h"
#include "ui/kit/ColorSlotTable.h"

/** The value a widget writes: above the range start it is held at the end, anything else (below the
    start, or not a number) becomes the start. */
float clampToRange (const KorParam& param, float plainValue) noexcept;

/** A parameter read as a whole number, floor (plain + 0.5), held within the range's whole numbers.
    Every widget that reads a parameter as an index or a count reads it here. */
int readIndex (const KorParam& param) noexcept;

/** The base of every widget bound to a parameter. It is told of no change: while visible it polls at
    `refreshRate` and repaints when `update` reports that what it shows has changed. */
class ParamComponent : public BaseColoredComponent, public juce::Timer
{
public:
    ParamComponent();

    /** Compares what the widget shows with its caches; when `force` is set or something differs it
        refreshes the caches and what derives from them and returns true, else it returns false. */
    virtual bool update (bool force) = 0;

    void visibilityChanged() override;
    void timerCallback() override;

protected:
    int refreshRate = 60;
};

/** The base of meters and live labels: the same polling at 30 Hz, the tick left to the subclass. */
class TimerComponent : public BaseColoredComponent, public juce::Timer
{
public:
    TimerComponent();

    void visibilityChanged() override;

protected:
    int refreshRate = 30;
};
