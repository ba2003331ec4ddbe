#pragma once

class FilterBaseClass;

/** An algorithm whose left and right instances can run in one call. Each channel's recursion is a long
    serial chain; side by side, the processor works on both chains at once. Each instance computes exactly
    what its own `process` would, operation for operation. */
class ChannelPair
{
public:
    virtual ~ChannelPair() = default;

    /** Runs `process` on this instance and on `right`, an instance of the same class. */
    virtual void processPair (FilterBaseClass& right) noexcept = 0;
};
