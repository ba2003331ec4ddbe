/*
 * Each shared timer tick runs the function if the trigger counter has moved.
 */
#include "core/util/SafeAsyncFunction.h"

SafeAsyncFunction::SafeAsyncFunction (std::function<void()> functionToCall)
    : function (std::move (functionToCall)), timerClient ([this] { check(); })
{
}

void SafeAsyncFunction::check()
{
    // Read once, so a trigger during the call still shows next tick.
    const auto count = triggerCount.load (std::memory_order_relaxed);

    if (count == lastSeenCount)
        return;

    lastSeenCount = count;

    if (function)
        function();
}
