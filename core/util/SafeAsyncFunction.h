#pragma once

#include "core/util/GlobalTimer.h"

#include <atomic>
#include <functional>

/**
    Runs a function on the message thread, within one tick of the shared timer after a trigger, once for any
    number of triggers in between. Triggering is one atomic increment, so the audio thread may do it.
*/
class SafeAsyncFunction
{
public:
    explicit SafeAsyncFunction (std::function<void()> functionToCall);

    /** Any thread, without locks or allocation. */
    void trigger() noexcept { triggerCount.fetch_add (1, std::memory_order_relaxed); }

private:
    void check();

    std::atomic<int> triggerCount { 0 };
    int lastSeenCount = 0;
    std::function<void()> function;
    GlobalTimerClient timerClient; // last, so that it leaves the timer before the function goes
};
