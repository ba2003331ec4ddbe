#pragma once

/** A linear ramp towards a target, advanced once per host-rate sample.

    A new target restarts the ramp from the current value over `length` steps; an unchanged target
    leaves a running ramp alone. At rest `next` is one branch and a load, so thousands of resting
    smoothers cost next to nothing.
*/
class LinearSmoother
{
public:
    /** Ramps over `steps` advances from now on; 50 ms worth of samples once the rate is known. */
    void setLength (int steps) noexcept
    {
        length = steps > 0 ? steps : 1;
        inverseLength = 1.0 / (double) length;
    }

    void setTarget (double newTarget) noexcept
    {
        if (newTarget == target)
            return;

        target = newTarget;
        remaining = length;
        step = (target - current) * inverseLength;
    }

    /** Ends any ramp: the value is the target from now on. */
    void jumpToTarget() noexcept
    {
        current = target;
        remaining = 0;
    }

    /** Sets target and value at once, without a ramp. */
    void setImmediately (double value) noexcept
    {
        target = value;
        jumpToTarget();
    }

    double next() noexcept
    {
        if (remaining > 0)
        {
            --remaining;
            current += step;
            return current;
        }

        current = target;
        return target;
    }

    double getCurrent() const noexcept { return current; }
    double getTarget() const noexcept { return target; }
    bool isRamping() const noexcept { return remaining > 0; }
    /** At rest at 0: `next` would return 0 and change nothing, so a product with it may be left out. */
    bool restsAtZero() const noexcept { return remaining == 0 && current == 0.0 && target == 0.0; }
    int getLength() const noexcept { return length; }

private:
    double current = 0.0;
    double target = 0.0;
    double step = 0.0;
    double inverseLength = 0.01;
    int remaining = 0;
    int length = 100;
};
