#pragma once

#include <functional>
#include <memory>

/** Tells the host, on the message thread at the next tick of the shared timer, of values that a meta
    parameter changed silently. `trigger` is one atomic increment and may run on any thread, the audio
    thread included; any number of triggers between two ticks give one call. */
class DeferredHostNotice
{
public:
    explicit DeferredHostNotice (std::function<void()> notifyHost);
    ~DeferredHostNotice();

    void trigger() noexcept;

    /** Runs a pending notice now, on the message thread. */
    void flush();

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> pimpl;
};
