#pragma once

#include "core/util/LambdaAsyncUpdater.h"

#include <functional>
#include <memory>

/**
    A value that any thread may replace and that the message thread takes over: `set` hands the value over,
    and on the message thread it becomes the current value and the update callback runs. Values set before
    the message thread gets to them replace each other; the last one arrives, with one callback.

    T is a copyable value such as a JSON value or a `juce::Image`.
*/
template <typename T>
class ThreadSafeUpdatableValue
{
public:
    ThreadSafeUpdatableValue() = default;
    explicit ThreadSafeUpdatableValue (T initialValue) : value (std::move (initialValue)) {}

    /** Any thread. Without an update callback nothing happens. */
    void set (T&& newValue)
    {
        {
            const juce::ScopedLock sl (lock);

            if (! onUpdate)
                return;
        }

        auto handedOver = std::make_shared<const T> (std::move (newValue));
        updater.setFunctionAndTrigger (
            [this, handedOver]
            {
                value = *handedOver;
                callOnUpdate();
            });
    }

    /** The callback that runs on the message thread after each new value arrived. Set it on the message thread. */
    void setOnUpdate (std::function<void()> callback)
    {
        const juce::ScopedLock sl (lock);
        onUpdate = std::move (callback);
    }

    /** The current value. Message thread. */
    const T& get() const noexcept { return value; }

private:
    void callOnUpdate()
    {
        std::function<void()> callback;

        {
            const juce::ScopedLock sl (lock);
            callback = onUpdate;
        }

        if (callback)
            callback();
    }

    T value {};
    juce::CriticalSection lock;
    std::function<void()> onUpdate;
    LambdaAsyncUpdater updater;
};
