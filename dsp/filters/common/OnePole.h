#pragma once

/** A trapezoidal one-pole with gain g = tan (pi f / fs): hp = (v - s) / (1 + g), lp = s + g hp; its all-pass
    output is lp - hp. */
struct TrapezoidalOnePole
{
    struct Outputs
    {
        double lowPass, highPass;
    };

    Outputs run (double v, double g) noexcept
    {
        const auto highPass = (v - state) / (1.0 + g);
        const auto lowPass = state + g * highPass;
        state = lowPass + g * highPass;
        return { lowPass, highPass };
    }

    double lowPass (double v, double g) noexcept { return run (v, g).lowPass; }
    double highPass (double v, double g) noexcept { return run (v, g).highPass; }
    double allPass (double v, double g) noexcept
    {
        const auto [lp, hp] = run (v, g);
        return lp - hp;
    }

    double state = 0.0;
};
