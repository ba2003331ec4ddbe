#pragma once

#include <juce_events/juce_events.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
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
            const std::scoped_lock sl (lock);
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
        auto stored = std::make_shared<const Callback> (std::move (callback));
        const std::scoped_lock sl (lock);
        const auto registration = nextRegistration++;
        callbacks.emplace (registration, std::move (stored));
        return registration;
    }

    /** Waits for a call of this listener that runs on another thread, so that a listener destroyed there is
        never called once its destructor has begun. From inside its own callback it does not wait. */
    void remove (Registration registration)
    {
        std::unique_lock sl (lock);
        callbacks.erase (registration);
        const auto self = std::this_thread::get_id();
        callFinished.wait (sl,
                           [&]
                           {
                               return std::none_of (calling.begin(), calling.end(),
                                                    [&] (const Call& c)
                                                    { return c.registration == registration && c.thread != self; });
                           });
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
                const std::scoped_lock sl (lock);
                value = pendingValue;
            }

            if (value.has_value())
                deliver ([&value] (const Callback& callback) { callback (*value); });
        }
    }

    /** Calls each listener with no lock held, so that a callback may take any lock of its own, and a thread
        holding that lock may register, unregister or send meanwhile. */
    template <typename Invoke>
    void deliver (const Invoke& call)
    {
        std::vector<std::pair<Registration, std::shared_ptr<const Callback>>> toCall;

        {
            const std::scoped_lock sl (lock);
            toCall.assign (callbacks.begin(), callbacks.end());
        }

        // Callbacks may add or remove listeners, themselves included: each is called only if it is still
        // registered just before its turn, and those added now wait for the next delivery. A call in progress
        // is recorded, so that `remove` on another thread waits for it.
        const auto self = std::this_thread::get_id();

        for (const auto& [registration, callback] : toCall)
        {
            {
                const std::scoped_lock sl (lock);
                if (! callbacks.contains (registration) || ! *callback)
                    continue;
                calling.push_back ({ registration, self });
            }

            const CallInProgress inProgress { *this, registration, self };
            call (*callback);
        }
    }

    /** A callback running now, and the thread that runs it. */
    struct Call
    {
        Registration registration;
        std::thread::id thread;
    };

    /** Ends the record of a call when the call returns, or throws. */
    struct CallInProgress
    {
        TypedBroadcaster& broadcaster;
        Registration registration;
        std::thread::id thread;

        ~CallInProgress()
        {
            {
                const std::scoped_lock sl (broadcaster.lock);
                auto& calling = broadcaster.calling;
                calling.erase (std::find_if (calling.begin(), calling.end(),
                                             [this] (const Call& c)
                                             { return c.registration == registration && c.thread == thread; }));
            }
            broadcaster.callFinished.notify_all();
        }
    };

    std::mutex lock; ///< guards what follows; never held while a callback runs
    std::condition_variable callFinished;
    std::map<Registration, std::shared_ptr<const Callback>> callbacks;
    std::vector<Call> calling;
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
