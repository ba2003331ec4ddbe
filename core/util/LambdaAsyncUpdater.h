#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Runs one stored function on the message thread after a trigger from any thread; triggers coalesce. */
class LambdaAsyncUpdater : public juce::AsyncUpdater
{
public:
    LambdaAsyncUpdater() = default;
    ~LambdaAsyncUpdater() override { cancelPendingUpdate(); }

    /** Replaces the stored function. Any thread; it waits while the function runs. */
    void setFunction (std::function<void()> newFunction)
    {
        const juce::ScopedLock sl (lock);
        function = std::move (newFunction);
    }

    /** Replaces the stored function and requests that it runs. */
    void setFunctionAndTrigger (std::function<void()> newFunction)
    {
        setFunction (std::move (newFunction));
        triggerAsyncUpdate();
    }

    void handleAsyncUpdate() override
    {
        const juce::ScopedLock sl (lock);

        if (function)
            function();
    }

private:
    juce::CriticalSection lock;
    std::function<void()> function;
};
