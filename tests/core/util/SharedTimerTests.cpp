/*
 * Checks when a shared timer exists, which clients it calls, and how change watchers report
 * through it. GlobalTimer is one object for the whole program: it appears with the first
 * GlobalTimerClient and goes with the last, and the tests read that through exists(). Time passes
 * inside waitUntil, which ends once a counter or record filled by the callbacks meets its
 * condition. The first test asserts that no timer exists when it starts, so a client left alive by
 * an earlier test would fail it.
 */
#include "core/util/GlobalTimer.h"
#include "core/util/ParamUpdater.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace
{
/** Waits for a few ticks of the shared timer, for as long as this object lives. */
struct TickCounter
{
    int ticks = 0;
    // The callback holds this, so a TickCounter must stay where it was built. Being declared after
    // ticks, the client is built later and destroyed earlier than the number it changes.
    GlobalTimerClient client { [this] { ++ticks; } };

    [[nodiscard]] bool waitTicks (int count)
    {
        // The target counts from now, so waits can follow one another: with ticks at 5, waitTicks
        // (2) returns once ticks reaches 7.
        const auto target = ticks + count;
        return waitUntil ([&] { return ticks >= target; });
    }
};
} // namespace

TEST (GlobalTimer, LivesFromTheFirstClientToTheLast)
{
    ASSERT_FALSE (GlobalTimer::exists());

    {
        TickCounter first;
        EXPECT_TRUE (GlobalTimer::exists());

        {
            TickCounter second;
            ASSERT_TRUE (second.waitTicks (2));
        }

        EXPECT_TRUE (GlobalTimer::exists());
        // Existing is not enough: ticks must still reach the first client after the second has
        // left.
        ASSERT_TRUE (first.waitTicks (2));
    }

    EXPECT_FALSE (GlobalTimer::exists());

    TickCounter later;
    EXPECT_TRUE (GlobalTimer::exists());
    EXPECT_TRUE (later.waitTicks (2)) << "a new timer ticks after the old one went";
}

TEST (GlobalTimer, AClientDestroyedDuringATickIsNotCalledLaterInIt)
{
    std::vector<std::string> calls;
    std::unique_ptr<GlobalTimerClient> victim;
    std::unique_ptr<GlobalTimerClient> lastOne;

    // The expected order relies on clients being called in the order of their construction:
    // killer, victim, lastOne. Declared after the two pointers, the killer is also destroyed
    // before them, so its callback cannot touch a dead victim.
    GlobalTimerClient killer (
        [&]
        {
            calls.push_back ("killer");
            victim.reset();
        });
    victim = std::make_unique<GlobalTimerClient> ([&] { calls.push_back ("victim"); });
    lastOne = std::make_unique<GlobalTimerClient> (
        [&]
        {
            calls.push_back ("last");
            lastOne.reset(); // destroys itself from its own callback
        });

    // The first tick records killer and last. From then on only killer is left to record, so two
    // more ticks bring at least the third entry checked below.
    ASSERT_TRUE (waitUntil ([&] { return calls.size() >= 2; }));
    TickCounter counter;
    ASSERT_TRUE (counter.waitTicks (2));

    ASSERT_GE (calls.size(), 3u);
    EXPECT_EQ (calls[0], "killer");
    EXPECT_EQ (calls[1], "last");
    EXPECT_EQ (std::count (calls.begin(), calls.end(), "victim"), 0);
    EXPECT_EQ (std::count (calls.begin(), calls.end(), "last"), 1);
}

TEST (GlobalTimer, TheLastClientMayGoFromInsideItsOwnCallback)
{
    // The callback shares ownership of the pointer that owns its own client, a cycle that ends
    // only when the callback resets it.
    auto self = std::make_shared<std::unique_ptr<GlobalTimerClient>>();
    *self = std::make_unique<GlobalTimerClient> ([self] { self->reset(); });

    ASSERT_TRUE (waitUntil ([&] { return ! GlobalTimer::exists(); }));
    deliverPendingMessages();
}

TEST (GlobalTimer, ClientsComeAndGoOnOtherThreadsWhileItTicks)
{
    // This client stays for the whole test, so the timer keeps running while the threads add and
    // remove theirs.
    TickCounter counter;
    std::atomic<bool> stop { false };
    std::atomic<int> calledAfterDestruction { 0 };

    std::vector<std::thread> threads;

    for (int t = 0; t < 3; ++t)
        threads.emplace_back (
            [&]
            {
                while (! stop.load())
                {
                    // The callback shares this flag, so it can still be read after the client has
                    // gone. It is cleared only once reset() has returned; clearing it earlier
                    // would count calls that are still allowed.
                    auto alive = std::make_shared<std::atomic<bool>> (true);
                    auto client = std::make_unique<GlobalTimerClient> (
                        [alive, &calledAfterDestruction]
                        {
                            if (! alive->load())
                                ++calledAfterDestruction;
                        });
                    std::this_thread::yield();
                    client.reset();
                    alive->store (false);
                }
            });

    EXPECT_TRUE (counter.waitTicks (20));
    stop = true;

    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (calledAfterDestruction.load(), 0);
}

TEST (GlobalTimer, TheLastClientMayGoOnAnotherThread)
{
    auto client = std::make_unique<GlobalTimerClient> ([] {});
    ASSERT_TRUE (GlobalTimer::exists());

    // The join puts the destruction before the check, with no message delivered in between:
    // exists() must turn false at once, even though the old timer object is deleted later.
    std::thread ([&] { client.reset(); }).join();
    EXPECT_FALSE (GlobalTimer::exists());

    deliverPendingMessages(); // the message thread deletes the old timer
    TickCounter afterwards;
    EXPECT_TRUE (afterwards.waitTicks (2));
}

TEST (ParamUpdater, CallsOnceAtTheNextTickAfterAnyNumberOfChanges)
{
    double watched = 0.25;
    std::vector<double> seen;
    ParamUpdater<double> updater (&watched, [&] { seen.push_back (watched); });
    TickCounter counter;

    ASSERT_TRUE (counter.waitTicks (2));
    EXPECT_TRUE (seen.empty()) << "the value at construction is the first one seen";

    // No tick can be reported between these two writes, so 0.5 is never seen and the one call
    // reads 0.75.
    watched = 0.5;
    watched = 0.75;
    ASSERT_TRUE (waitUntil ([&] { return ! seen.empty(); }));
    ASSERT_TRUE (counter.waitTicks (2));
    EXPECT_EQ (seen, std::vector<double> { 0.75 });
}

TEST (ParamUpdater, WatchesAtomicsAndFunctions)
{
    std::atomic<double> level { 1.0 };
    auto calls = 0;
    ParamUpdater<double> fromAtomic (&level, [&] { ++calls; });
    int steps = 3;
    ParamUpdater<double> fromFunction ([&] { return steps * 0.5; }, [&] { ++calls; });

    // One change for each updater: the atomic goes from 1.0 to 2.0 and the function's result from
    // 1.5 to 2.0, which makes two calls.
    level.store (2.0);
    steps = 4;
    EXPECT_TRUE (waitUntil ([&] { return calls == 2; }));
}

TEST (MultiParamUpdater, CallsOnceWhenSeveralValuesChanged)
{
    double a = 1, b = 2, c = 3;
    auto calls = 0;
    MultiParamUpdater<double> updater (std::vector<double*> { &a, &b, &c }, [&] { ++calls; });
    TickCounter counter;

    a = 10;
    c = 30;
    ASSERT_TRUE (waitUntil ([&] { return calls > 0; }));
    // Two further ticks would reveal a second call for the same pair of changes.
    ASSERT_TRUE (counter.waitTicks (2));
    EXPECT_EQ (calls, 1);

    // A later change of a single value counts from the values last reported, so it adds exactly
    // one call.
    b = 20;
    EXPECT_TRUE (waitUntil ([&] { return calls == 2; }));
}
