#pragma once

/** The faded switch between the variants of an algorithm (pole counts, topologies, models): fade out, take the
    new variant, fade back in. Each `advance` does one step, so that the switch itself falls between the ramps.
    With a step of 80/fs per base-rate sample each ramp lasts 12.5 ms. */
class VariantSwitch
{
public:
    enum class State
    {
        idle,
        fadingOut,
        switching,
        fadingIn
    };

    void setStep (double newStep) noexcept { step = newStep; }

    /** Back to rest at full gain. */
    void settle() noexcept
    {
        state = State::idle;
        gain = 1.0;
    }

    /** One step of the switch. `wantsChange` says whether the requested variant differs from the current one;
        the result is true on the one step at which the owner must take the requested variant. */
    bool advance (bool wantsChange) noexcept
    {
        switch (state)
        {
            case State::idle:
                if (wantsChange)
                    state = State::fadingOut;
                return false;

            case State::fadingOut:
                gain -= step;
                if (gain <= 0.0)
                {
                    gain = 0.0;
                    state = State::switching;
                }
                return false;

            case State::switching: state = State::fadingIn; return true;

            case State::fadingIn:
                gain += step;
                if (gain >= 1.0)
                {
                    gain = 1.0;
                    state = State::idle;
                }
                return false;
        }

        return false;
    }

    double getGain() const noexcept { return gain; }
    State getState() const noexcept { return state; }

private:
    State state = State::idle;
    double gain = 1.0;
    double step = 80.0 / 44100.0;
};
