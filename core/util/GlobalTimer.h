#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <vector>

class GlobalTimerClient;

/**
    The one 16 ms message-thread timer that every client in the process shares. The first client creates it,
    the last one's destruction deletes it. Each tick calls every registered client once, in the order in which
    they started.

    Clients may be created and destroyed on any thread: the client list is guarded, a tick holds that guard
    while it calls the clients, and a destroyed client is never called after its destructor has returned.
*/
class GlobalTimer : private juce::Timer
{
public:
    static constexpr int intervalMs = 16;

    ~GlobalTimer() override;

    /** Whether the process holds a timer at the moment, that is whether any client exists. */
    static bool exists() noexcept;

private:
    friend class GlobalTimerClient;

    GlobalTimer();

    void timerCallback() override;
    void add (GlobalTimerClient& client);
    void remove (GlobalTimerClient& client);

    static GlobalTimer* acquire();
    static void release();

    std::vector<GlobalTimerClient*> clients;
    bool ticking = false;
    bool retired = false;
};

/** A registration with the shared timer: its callback runs on every tick while it is started. */
class GlobalTimerClient
{
public:
    /** The callback runs on the message thread. `startNow` false leaves the start to a later `start`. */
    explicit GlobalTimerClient (std::function<void()> callback, bool startNow = true);
    ~GlobalTimerClient();

    /** Joins the timer's ticks; a second start does nothing. */
    void start();

    /** Leaves the timer's ticks until the next start. Once it has returned the callback is not running. */
    void stop();

    GlobalTimerClient (const GlobalTimerClient&) = delete;
    GlobalTimerClient& operator= (const GlobalTimerClient&) = delete;

private:
    friend class GlobalTimer;

    GlobalTimer* timer = nullptr;
    std::function<void()> callback;
};
