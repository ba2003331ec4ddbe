/*
 * Tests the helpers that carry values and calls from other threads to the message thread. The
 * pattern is to send or trigger, often from a worker that is joined first, then pump messages on
 * the test thread and count what arrived. Requests made before a delivery merge into one that
 * carries the latest state. The broadcaster tests go further and change the set of listeners while
 * a delivery is pending or running, including from a second thread.
 */
#include "core/util/LambdaAsyncUpdater.h"
#include "core/util/SafeAsyncFunction.h"
#include "core/util/ThreadSafeUpdatableValue.h"
#include "core/util/TypedBroadcaster.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

TEST (TypedBroadcaster, DeliversOnlyTheLastValueOnceToEachListener)
{
    TypedBroadcaster<bool> broadcaster;
    std::vector<bool> first, second;
    TypedListener<bool> a (broadcaster, [&] (const bool& v) { first.push_back (v); });
    TypedListener<bool> b (broadcaster, [&] (const bool& v) { second.push_back (v); });

    // Queued one by one, these would arrive as true, false, true; merged, they leave just the last
    // true.
    broadcaster.sendUpdateAsync (true);
    broadcaster.sendUpdateAsync (false);
    broadcaster.sendUpdateAsync (true);
    deliverPendingMessages();

    EXPECT_EQ (first, std::vector<bool> { true });
    EXPECT_EQ (second, std::vector<bool> { true });
}

TEST (TypedBroadcaster, TriggersFromOtherThreadsCoalesceIntoDeliveriesOnTheMessageThread)
{
    TypedBroadcaster<void> broadcaster;
    auto calls = 0;
    auto onMessageThread = true;
    TypedListener<void> listener (
        broadcaster,
        [&]
        {
            ++calls;
            onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
        });

    std::thread sender (
        [&]
        {
            for (int i = 0; i < 100; ++i)
                broadcaster.triggerAsyncUpdate();
        });
    // All 100 triggers are in before this thread pumps messages, which is what makes a count of
    // exactly 1 certain. A delivery in between could legitimately add another call.
    sender.join();

    ASSERT_TRUE (waitUntil ([&] { return calls > 0; }));
    // Pumps once more after the first call, so that a surplus delivery would show in the count.
    deliverPendingMessages();
    EXPECT_EQ (calls, 1);
    EXPECT_TRUE (onMessageThread);
}

TEST (TypedBroadcaster, ListenersGoneBeforeTheirTurnAreNotCalled)
{
    TypedBroadcaster<void> broadcaster;
    auto destroyedEarly =
        std::make_unique<TypedListener<void>> (broadcaster, [] { FAIL() << "destroyed listener called"; });

    // Declared before the killer because its callback refers to both pointers. Locals are
    // destroyed in reverse order, so the killer goes first and the broadcaster last.
    std::unique_ptr<TypedListener<void>> victim;
    std::unique_ptr<TypedListener<void>> addedDuringDelivery;
    auto killerCalls = 0, victimCalls = 0, lateCalls = 0;

    // Whichever of the two runs first, the killer removes the victim; the victim may run only before it.
    TypedListener<void> killer (broadcaster,
                                [&]
                                {
                                    ++killerCalls;
                                    victim.reset();
                                    // Without this check the second delivery would replace the
                                    // late listener while it waits for its turn, and the expected
                                    // single late call could be lost.
                                    if (addedDuringDelivery == nullptr)
                                        addedDuringDelivery =
                                            std::make_unique<TypedListener<void>> (broadcaster, [&] { ++lateCalls; });
                                });
    victim = std::make_unique<TypedListener<void>> (broadcaster,
                                                    [&]
                                                    {
                                                        ++victimCalls;
                                                        EXPECT_EQ (killerCalls, 0);
                                                    });

    broadcaster.triggerAsyncUpdate();
    // Destroyed after the trigger but before the delivery, so the pending update must not reach
    // it.
    destroyedEarly.reset();
    deliverPendingMessages();

    EXPECT_EQ (killerCalls, 1);
    EXPECT_LE (victimCalls, 1);
    EXPECT_EQ (lateCalls, 0) << "a listener added during a delivery waits for the next one";

    broadcaster.triggerAsyncUpdate();
    deliverPendingMessages();
    EXPECT_EQ (lateCalls, 1);
}

// The owner thread resets the listener once the callback has signalled, and sets the flag after
// the reset returns. If the destructor waits for the callback, the flag stays false throughout the
// callback; if it does not wait, the callback sees the flag turn true and the last expectation
// fails.
TEST (TypedBroadcaster, AListenerDestroyedOnAnotherThreadWaitsForItsRunningCallback)
{
    TypedBroadcaster<void> broadcaster;
    juce::WaitableEvent entered;
    std::atomic<bool> destroyed { false };
    auto destroyedDuringCall = false;

    auto listener = std::make_unique<TypedListener<void>> (
        broadcaster,
        [&]
        {
            entered.signal();
            // Room for the owner to destroy it meanwhile.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds (200);
            // With a destructor that waits, the flag cannot change in here, so the loop runs its
            // full 200 ms. The time limit is what lets both threads go on.
            while (! destroyed && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            destroyedDuringCall = destroyed;
        });

    std::thread owner (
        [&]
        {
            entered.wait (20000);
            listener.reset();
            destroyed = true;
        });

    broadcaster.triggerAsyncUpdate();
    deliverPendingMessages();
    // Must follow the delivery: the callback runs while this thread pumps messages, so joining
    // first would leave the owner waiting for the signal until its timeout.
    owner.join();

    EXPECT_TRUE (destroyed);
    EXPECT_FALSE (destroyedDuringCall) << "the owner destroyed the listener while its callback ran";
}

TEST (TypedBroadcaster, ACallbackMayTakeALockWhoseHolderSendsAndUnregistersMeanwhile)
{
    // As the preset list's listeners do: the callback takes the list's lock, and the thread that holds it
    // meanwhile sends and drops another listener. No lock of the broadcaster is held while a callback runs, so
    // neither waits for the other.
    TypedBroadcaster<int> broadcaster;
    std::mutex listLock;
    juce::WaitableEvent entered, held;
    auto other = std::make_unique<TypedListener<int>> (broadcaster, [] (const int&) {});
    std::vector<int> values;
    auto tookTheLock = true;

    TypedListener<int> listener (broadcaster,
                                 [&] (const int& value)
                                 {
                                     values.push_back (value);
                                     // The handshake belongs to the first value. The holder
                                     // signals once and the first wait uses that up, so waiting
                                     // again for value 2 would stall until the timeout.
                                     if (values.size() > 1)
                                         return;
                                     entered.signal();
                                     held.wait (20000);
                                     const auto until = std::chrono::steady_clock::now() + std::chrono::seconds (5);
                                     // Polling with a deadline instead of a plain lock turns a
                                     // deadlock into a failed expectation after 5 seconds rather
                                     // than a hung test.
                                     while (! (tookTheLock = listLock.try_lock())
                                            && std::chrono::steady_clock::now() < until)
                                         std::this_thread::yield();
                                     if (tookTheLock)
                                         listLock.unlock();
                                 });

    std::thread holder (
        [&]
        {
            entered.wait (20000);
            const std::scoped_lock sl (listLock);
            // Signalled after the lock is taken, so the callback starts trying while the lock is
            // held. It succeeds once the send and the reset below have returned, and both happen
            // while the callback is still running.
            held.signal();
            broadcaster.sendUpdateAsync (2);
            other.reset();
        });

    broadcaster.sendUpdateAsync (1);
    deliverPendingMessages();
    holder.join();
    // Picks up value 2 if the first round of pumping ended without delivering it.
    deliverPendingMessages();

    EXPECT_TRUE (tookTheLock) << "the holder of the lock waited for the callback that waited for the lock";
    EXPECT_EQ (values, (std::vector<int> { 1, 2 }));
}

TEST (ThreadSafeUpdatableValue, WithoutCallbackNothingChanges)
{
    ThreadSafeUpdatableValue<int> value (7);
    // With no callback set, the new value is dropped rather than kept for later: get still returns
    // 7 after the messages are handled.
    value.set (8);
    deliverPendingMessages();
    EXPECT_EQ (value.get(), 7);
}

TEST (ThreadSafeUpdatableValue, SeveralSetsDeliverTheLastValueWithOneCallback)
{
    ThreadSafeUpdatableValue<std::string> value;
    std::vector<std::string> seen;
    // Set before the worker starts, since values set without a callback do not take effect. The
    // callback reads the value itself, so after five merged sets it sees "5".
    value.setOnUpdate ([&] { seen.push_back (value.get()); });

    std::thread worker (
        [&]
        {
            for (int i = 1; i <= 5; ++i)
                value.set (std::to_string (i));
        });
    worker.join();

    ASSERT_TRUE (waitUntil ([&] { return ! seen.empty(); }));
    deliverPendingMessages();
    EXPECT_EQ (seen, std::vector<std::string> { "5" });
}

TEST (LambdaAsyncUpdater, RunsTheFunctionStoredLast)
{
    LambdaAsyncUpdater updater;
    std::vector<int> runs;
    updater.setFunction ([&] { runs.push_back (1); });
    // Replaces the function stored above and requests a run; storing alone requests none, so 1 is
    // not recorded.
    updater.setFunctionAndTrigger ([&] { runs.push_back (2); });
    deliverPendingMessages();
    EXPECT_EQ (runs, std::vector<int> { 2 });
}

TEST (SafeAsyncFunction, ManyTriggersRunTheFunctionOnceOnTheMessageThread)
{
    auto calls = 0;
    SafeAsyncFunction function ([&] { ++calls; });

    std::thread audio (
        [&]
        {
            for (int i = 0; i < 10; ++i)
                function.trigger();
        });
    // Joining first puts all ten triggers ahead of the first run, so they merge into one call.
    audio.join();

    ASSERT_TRUE (waitUntil ([&] { return calls > 0; }));
    EXPECT_EQ (calls, 1);

    // Nothing more without a further trigger, and a further one runs it again.
    const auto twoTicks = std::make_shared<int> (0);
    // The timer measures time passing: three ticks give an unwanted second run the chance to show.
    // The counter is shared by value with the callback, so it lives as long as the callback does.
    GlobalTimerClient ticks ([twoTicks] { ++*twoTicks; });
    ASSERT_TRUE (waitUntil ([&] { return *twoTicks >= 3; }));
    EXPECT_EQ (calls, 1);

    function.trigger();
    ASSERT_TRUE (waitUntil ([&] { return calls == 2; }));
}
