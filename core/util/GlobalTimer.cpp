#include "core/util/GlobalTimer.h"

#include <algorithm>

namespace
{
/** What all instances of the plug-in in one process share. */
struct SharedTimer
{
    // Guards the instance and the use count, which every new or destroyed client touches.
    juce::SpinLock instanceLock;
    GlobalTimer* instance = nullptr;
    int useCount = 0;

    // Guards every client list and is held for a whole tick, so that a client destroyed on another thread
    // waits for a running callback. Recursive: callbacks create and destroy clients.
    juce::CriticalSection clientLock;
};

SharedTimer& shared()
{
    static SharedTimer state;
    return state;
}

bool isMessageThreadOrNone()
{
    const auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    return manager == nullptr || manager->isThisTheMessageThread();
}
} // namespace

GlobalTimer::GlobalTimer() = default;

GlobalTimer::~GlobalTimer()
{
    stopTimer();
}

bool GlobalTimer::exists() noexcept
{
    const juce::SpinLock::ScopedLockType sl (shared().instanceLock);
    return shared().instance != nullptr;
}

GlobalTimer* GlobalTimer::acquire()
{
    auto& state = shared();
    const juce::SpinLock::ScopedLockType sl (state.instanceLock);

    if (state.useCount++ == 0)
    {
        state.instance = new GlobalTimer();
        state.instance->startTimer (intervalMs);
    }

    return state.instance;
}

void GlobalTimer::release()
{
    auto& state = shared();
    const juce::ScopedLock clientGuard (state.clientLock);
    GlobalTimer* retiring = nullptr;

    {
        const juce::SpinLock::ScopedLockType sl (state.instanceLock);

        if (--state.useCount == 0)
            retiring = std::exchange (state.instance, nullptr);
    }

    if (retiring == nullptr)
        return;

    retiring->stopTimer();
    retiring->retired = true;

    // A juce::Timer may only be deleted where its callback cannot be running: inside its own tick the tick
    // deletes it when it ends, elsewhere the message thread does, after any callback already on its way.
    if (retiring->ticking)
        return;

    if (isMessageThreadOrNone() || ! juce::MessageManager::callAsync ([retiring] { delete retiring; }))
        delete retiring;
}

void GlobalTimer::timerCallback()
{
    {
        const juce::ScopedLock sl (shared().clientLock);

        if (retired)
            return;

        ticking = true;

        // The length is read afresh at every step: clients started during the tick run in it, stopped ones
        // have become null entries.
        for (size_t i = 0; i < clients.size(); ++i)
            if (auto* client = clients[i]; client != nullptr && client->callback)
                client->callback();

        clients.erase (std::remove (clients.begin(), clients.end(), nullptr), clients.end());
        ticking = false;

        if (! retired)
            return;
    }

    delete this; // the last client went during this tick
}

void GlobalTimer::add (GlobalTimerClient& client)
{
    const juce::ScopedLock sl (shared().clientLock);

    if (std::find (clients.begin(), clients.end(), &client) == clients.end())
        clients.push_back (&client);
}

void GlobalTimer::remove (GlobalTimerClient& client)
{
    const juce::ScopedLock sl (shared().clientLock);
    std::replace (clients.begin(), clients.end(), &client, static_cast<GlobalTimerClient*> (nullptr));
}

GlobalTimerClient::GlobalTimerClient (std::function<void()> callbackToUse, bool startNow)
    : timer (GlobalTimer::acquire()), callback (std::move (callbackToUse))
{
    if (startNow)
        start();
}

GlobalTimerClient::~GlobalTimerClient()
{
    stop();
    GlobalTimer::release();
}

void GlobalTimerClient::start()
{
    timer->add (*this);
}

void GlobalTimerClient::stop()
{
    timer->remove (*this);
}
