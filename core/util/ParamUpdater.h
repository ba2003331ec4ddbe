#pragma once

#include "core/util/GlobalTimer.h"

#include <atomic>
#include <functional>
#include <type_traits>
#include <vector>

/**
    Where a watcher reads a value that another thread writes: a plain value, a relaxed atomic, or any function
    that returns it. Read on the message thread only.
*/
template <typename T>
class WatchedValue
{
public:
    WatchedValue (const T* plain) : read ([plain] { return *plain; }) {}
    WatchedValue (const std::atomic<T>* atomic) : read ([atomic] { return atomic->load (std::memory_order_relaxed); })
    {
    }
    template <typename Reader>
    requires std::is_invocable_r_v<T, const Reader&> WatchedValue (Reader reader) : read (std::move (reader)) {}

    T operator()() const { return read(); }

private:
    std::function<T()> read;
};

/** A client of the shared timer that checks watched values on every tick and calls back when they changed. */
template <typename T>
class ParamUpdaterBase
{
public:
    virtual ~ParamUpdaterBase() = default;

    ParamUpdaterBase (const ParamUpdaterBase&) = delete;
    ParamUpdaterBase& operator= (const ParamUpdaterBase&) = delete;

protected:
    explicit ParamUpdaterBase (std::function<void()> callbackToUse) : callback (std::move (callbackToUse)) {}

    virtual void timerCheck() = 0;

    void notify() const
    {
        if (callback)
            callback();
    }

    std::function<void()> callback;
    GlobalTimerClient timerClient { [this] { timerCheck(); }, false };
};

/**
    Calls back at the next tick after the watched value changed, once however many values it passed through.
    The comparison is exact; a value that is not a number never equals, so it calls back at every tick.
*/
template <typename T>
class ParamUpdater : public ParamUpdaterBase<T>
{
public:
    ParamUpdater (WatchedValue<T> watchedValue, std::function<void()> callback)
        : ParamUpdaterBase<T> (std::move (callback)), watched (std::move (watchedValue)), lastSeen (watched())
    {
        this->timerClient.start();
    }

    ~ParamUpdater() override { this->timerClient.stop(); }

private:
    void timerCheck() override
    {
        const auto value = watched();

        if (value == lastSeen)
            return;

        lastSeen = value;
        this->notify();
    }

    WatchedValue<T> watched;
    T lastSeen;
};

/** Calls back once at the next tick after any of several watched values changed. */
template <typename T>
class MultiParamUpdater : public ParamUpdaterBase<T>
{
public:
    MultiParamUpdater (std::vector<WatchedValue<T>> watchedValues, std::function<void()> callback)
        : ParamUpdaterBase<T> (std::move (callback)), watched (std::move (watchedValues))
    {
        lastSeen.reserve (watched.size());

        for (const auto& value : watched)
            lastSeen.push_back (value());

        this->timerClient.start();
    }

    /** The same from any list of sources that each make a `WatchedValue`, such as pointers to doubles. */
    template <typename Source>
    MultiParamUpdater (const std::vector<Source>& sources, std::function<void()> callback)
        : MultiParamUpdater (std::vector<WatchedValue<T>> (sources.begin(), sources.end()), std::move (callback))
    {
    }

    ~MultiParamUpdater() override { this->timerClient.stop(); }

private:
    void timerCheck() override
    {
        auto changed = false;

        for (size_t i = 0; i < watched.size(); ++i)
        {
            const auto value = watched[i]();

            if (value != lastSeen[i])
            {
                lastSeen[i] = value;
                changed = true;
            }
        }

        if (changed)
            this->notify();
    }

    std::vector<WatchedValue<T>> watched;
    std::vector<T> lastSeen;
};
