#include "ui/kit/ParamComponent.h"

#include "core/util/GlobalTimer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

float clampToRange (const KorParam& param, float plainValue) noexcept
{
    const auto& range = param.getRange();
    return plainValue > range.startFloat ? std::min (plainValue, range.endFloat) : range.startFloat;
}

int readIndex (const KorParam& param) noexcept
{
    const auto& range = param.getRange();
    const auto lowest = std::ceil (lowestOf (range));
    const auto highest = std::floor (highestOf (range));
    const auto rounded = std::floor (param.plain() + 0.5);

    if (! (rounded >= lowest)) // below, or not a number
        return (int) lowest;
    return (int) std::min (rounded, highest);
}

namespace
{
/** The pollers of one interval, called in the order in which they started. Pollers at the shared timer's
    interval tick with it, so that they cost the message thread no wake-up of their own; any other interval
    has one framework timer. */
class PollTicker
{
public:
    explicit PollTicker (int interval) : intervalMs (interval)
    {
        if (intervalMs == GlobalTimer::intervalMs)
            sharedTicks = std::make_unique<GlobalTimerClient> ([this] { tick(); }, false);
        else
            ownTicks = std::make_unique<OwnTimer> (*this);
    }

    void add (SharedPollTimer& poller)
    {
        pollers.push_back (&poller);
        if (pollers.size() == 1)
            startTicks();
    }

    void remove (SharedPollTimer& poller)
    {
        for (auto& entry : pollers)
            if (entry == &poller)
                entry = nullptr; // compacted after the tick, or now when no tick runs

        if (! ticking)
            compact();
    }

private:
    struct OwnTimer : juce::Timer
    {
        explicit OwnTimer (PollTicker& ownerToCall) : owner (ownerToCall) {}
        void timerCallback() override { owner.tick(); }
        PollTicker& owner;
    };

    void tick()
    {
        // Pollers that start during the tick are appended beyond `count`; ones that stop leave a null.
        ticking = true;
        const auto count = pollers.size();
        for (size_t i = 0; i < count; ++i)
            if (auto* poller = pollers[i])
                poller->timerCallback();
        ticking = false;
        compact();
    }

    void startTicks()
    {
        if (sharedTicks != nullptr)
            sharedTicks->start();
        else
            ownTicks->startTimer (intervalMs);
    }

    void compact()
    {
        pollers.erase (std::remove (pollers.begin(), pollers.end(), nullptr), pollers.end());
        if (! pollers.empty())
            return;
        if (sharedTicks != nullptr)
            sharedTicks->stop();
        else
            ownTicks->stopTimer();
    }

    const int intervalMs;
    std::vector<SharedPollTimer*> pollers;
    bool ticking = false;
    std::unique_ptr<GlobalTimerClient> sharedTicks;
    std::unique_ptr<OwnTimer> ownTicks;
};

/** The tickers of the process, freed when the framework shuts down. */
class PollTickers : private juce::DeletedAtShutdown
{
public:
    ~PollTickers() override { clearSingletonInstance(); }

    PollTicker& forInterval (int intervalMs)
    {
        auto& ticker = tickers[intervalMs];
        if (ticker == nullptr)
            ticker = std::make_unique<PollTicker> (intervalMs);
        return *ticker;
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (PollTickers)

private:
    PollTickers() = default;

    std::map<int, std::unique_ptr<PollTicker>> tickers;
};

JUCE_IMPLEMENT_SINGLETON (PollTickers)

void pollWhileVisible (juce::Component& component, SharedPollTimer& timer, int rate)
{
    if (component.isVisible() && rate > 0)
        timer.startTimer (1000 / rate);
    else
        timer.stopTimer();
}
} // namespace

SharedPollTimer::~SharedPollTimer()
{
    stopTimer();
}

void SharedPollTimer::startTimer (int intervalMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (intervalMs == interval)
        return;
    stopTimer();
    if (intervalMs <= 0)
        return;
    interval = intervalMs;
    PollTickers::getInstance()->forInterval (interval).add (*this);
}

void SharedPollTimer::stopTimer()
{
    if (interval <= 0)
        return;
    if (auto* tickers = PollTickers::getInstanceWithoutCreating())
        tickers->forInterval (interval).remove (*this);
    interval = 0;
}

ParamComponent::ParamComponent() = default;

void ParamComponent::visibilityChanged()
{
    pollWhileVisible (*this, *this, refreshRate);
}

void ParamComponent::timerCallback()
{
    if (update (false))
        repaint();
}

TimerComponent::TimerComponent() = default;

void TimerComponent::visibilityChanged()
{
    pollWhileVisible (*this, *this, refreshRate);
}
