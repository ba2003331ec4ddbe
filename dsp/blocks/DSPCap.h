#pragma once

/** The root of every signal-processing block: something that produces one value when asked. */
class DSPCap
{
public:
    virtual ~DSPCap() = default;

    virtual double process() = 0;
};
