#pragma once

#include "core/params/KorParam.h"
#include "ui/kit/ColorSlotTable.h"

/** The value a widget writes: above the range start it is held at the end, anything else (below the
    start, or not a number) becomes the start. */
float clampToRange (const KorParam& param, float plainValue) noexcept;

/** A parameter read as a whole number, floor (plain + 0.5), held within the range's whole numbers.
    Every widget that reads a parameter as an index or a count reads it here. */
int readIndex (const KorParam& param) noexcept;

/** A message-thread timer with the framework timer's calls, for widgets that poll. Every poller of one interval
    ticks from a single framework timer, so a window of fifty widgets wakes the message thread once a period
    rather than fifty times, each at its own phase. A poller that starts in a tick is first called on the next
    one; one that stops, or is deleted, during a tick is not called again. */
class SharedPollTimer
{
public:
    SharedPollTimer() = default;
    virtual ~SharedPollTimer();

    virtual void timerCallback() = 0;

    /** Joins the ticks of `intervalMs`; starting again at the same interval changes nothing. */
    void startTimer (int intervalMs);
    void stopTimer();

    bool isTimerRunning() const noexcept { return interval > 0; }
    int getTimerInterval() const noexcept { return interval; }

    SharedPollTimer (const SharedPollTimer&) = delete;
    SharedPollTimer& operator= (const SharedPollTimer&) = delete;

private:
    int interval = 0;
};

/** The base of every widget bound to a parameter. It is told of no change: while visible it polls at
    `refreshRate` and repaints when `update` reports that what it shows has changed. */
class ParamComponent : public BaseColoredComponent, public SharedPollTimer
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
class TimerComponent : public BaseColoredComponent, public SharedPollTimer
{
public:
    TimerComponent();

    void visibilityChanged() override;

protected:
    int refreshRate = 30;
};
