#pragma once

#include <juce_events/juce_events.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/** What a `TypedBroadcaster<T>` hands its listeners: nothing for T = void, else a const T&. */
template <typename T>
struct BroadcastTraits
{
    using Callback = std::function<void (const T&)>;
    using Pending = std::optional<T>;
};

template <>
struct BroadcastTraits<void>
{
    using Callback = std::function<void()>;
    using Pending = std::monostate;
};

template <typename T>
using BroadcastCallback = typename BroadcastTraits<T>::Callback;

/**
    Tells every registered listener, on the message thread, that something happened (T = void) or what the
    latest value is (any other T). Sending may happen on any thread. Sends that arrive before the message thread
    gets to them coalesce into one delivery; for a value, only the last one sent is delivered. A send takes a
    short lock and may post a message, which allocates: the audio thread uses a `SafeAsyncFunction` instead.

    Listeners register through `TypedListener`, which also unregisters them.
*/
template <typename T>
class TypedBroadcaster : private juce::AsyncUpdater
{
public:
    using Callback = BroadcastCallback<T>;

    TypedBroadcaster() = default;
    ~TypedBroadcaster() override { cancelPendingUpdate(); }

    /** Requests one delivery. For a value, the last value sent is delivered again. */
    void triggerAsyncUpdate() { juce::AsyncUpdater::triggerAsyncUpdate(); }

    /** Sends a value: it replaces any value that has not been delivered yet. Any thread. */
    template <typename U = T>
    requires (! std::is_void_v<U>) void sendUpdateAsync (const U& value)
    {
        {
            const juce::ScopedLock sl (lock);
            pendingValue = value;
        }
        juce::AsyncUpdater::triggerAsyncUpdate();
    }

    /** Delivers anything that is pending now. Message thread. */
    using juce::AsyncUpdater::handleUpdateNowIfNeeded;

private:
    template <typename>
    friend class TypedListener;

    using Registration = std::uint64_t;

    Registration add (Callback callback)
    {
        const juce::ScopedLock sl (lock);
        const auto registration = nextRegistration++;
        callbacks.emplace (registration, std::move (callback));
        return registration;
    }

    /** Waits for a callback that runs on another thread, so that a listener destroyed there is never called
        once its destructor has begun. From inside a callback (the message thread) it does not wait. */
    void remove (Registration registration)
    {
        const juce::ScopedLock delivering (deliveryLock);
        const juce::ScopedLock sl (lock);
        callbacks.erase (registration);
    }

    bool isRegistered (Registration registration) const
    {
        const juce::ScopedLock sl (lock);
        return callbacks.contains (registration);
    }

    void handleAsyncUpdate() override
    {
        if constexpr (std::is_void_v<T>)
        {
            deliver ([] (const Callback& callback) { callback(); });
        }
        else
        {
            typename BroadcastTraits<T>::Pending value;

            {
                const juce::ScopedLock sl (lock);
                value = pendingValue;
            }

            if (value.has_value())
                deliver ([&value] (const Callback& callback) { callback (*value); });
        }
    }

    template <typename Call>
    void deliver (const Call& call)
    {
        std::vector<std::pair<Registration, Callback>> toCall;

        {
            const juce::ScopedLock sl (lock);
            toCall.assign (callbacks.begin(), callbacks.end());
        }

        // Callbacks may add or remove listeners, themselves included: each is called only if it is still
        // registered just before its turn, and those added now wait for the next delivery.
        for (const auto& [registration, callback] : toCall)
        {
            const juce::ScopedLock delivering (deliveryLock);
            if (callback && isRegistered (registration))
                call (callback);
        }
    }

    juce::CriticalSection lock;
    juce::CriticalSection deliveryLock; ///< held around each callback; taken before `lock`, never after it
    std::map<Registration, Callback> callbacks;
    Registration nextRegistration = 1;
    [[no_unique_address]] typename BroadcastTraits<T>::Pending pendingValue {};
};

/**
    One registration with a `TypedBroadcaster`, for as long as this object lives. Hold it as a member, declared
    after what its callback uses, so that the callback never outlives its owner. It must not outlive the
    broadcaster.
*/
template <typename T>
class TypedListener
{
public:
    TypedListener (TypedBroadcaster<T>& broadcasterToUse, BroadcastCallback<T> callback)
        : broadcaster (broadcasterToUse), registration (broadcaster.add (std::move (callback)))
    {
    }

    ~TypedListener() { broadcaster.remove (registration); }

    TypedListener (const TypedListener&) = delete;
    TypedListener& operator= (const TypedListener&) = delete;

private:
    TypedBroadcaster<T>& broadcaster;
    typename TypedBroadcaster<T>::Registration registration;
};
