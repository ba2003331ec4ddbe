#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/evil/EvilSaturators.h"

#include <bit>
#include <cstdint>

/** Two one-poles in a Sallen-Key loop with feedback 2 P, solved without a unit delay: the common coefficients
    of the pairs below. Cutoff is normalised, 2 f / fs_os. */
class SallenKeyOnePolePair : public FilterBaseClass
{
public:
    void reset() override;

    const double* input = &FilterWiring::unwiredInput;
    const double* cutoff = &FilterWiring::unwiredInput;
    const double* feedback = &FilterWiring::unwiredInput;
    /** Receives the pair's second output (see each class). */
    double* output = &outputCell;

protected:
    void setCoefficients() noexcept;

    /** True if the cutoff and the feedback are, in every bit, those the coefficients were last formed from by a
        caller of this; else notes them and returns false. */
    bool coefficientsHold() noexcept;

    double g = 0.0, p = 0.0, a = 1.0, b = 1.0, n = 1.0;
    double s1 = 0.0, s2 = 0.0;

    /** The coefficients and states of two pairs, one pair in each lane. */
    struct Lanes
    {
        StereoDouble g, p, a, b, n, s1, s2;
    };
    static Lanes pairLanes (const SallenKeyOnePolePair& left, const SallenKeyOnePolePair& right) noexcept;
    /** Gives each pair its lane's states back, and its output its lane of `lastWritten`. */
    static void keepLanes (const Lanes& lanes, SallenKeyOnePolePair& left, SallenKeyOnePolePair& right,
                           StereoDouble lastWritten) noexcept;
    /** Runs `count` sub-samples of two pairs in the lanes: `step (lanes, signal[j], written[j])` takes an input
        from and gives an output to `signal[j]`, and writes the second output to `written[j]`. */
    template <typename Step>
    static void runLanes (SallenKeyOnePolePair& left, SallenKeyOnePolePair& right, StereoDouble* signal,
                          StereoDouble* written, int count, const Step& step) noexcept;

private:
    double outputCell = 0.0;
    std::uint64_t formedCutoff = 0, formedFeedback = 0;
    bool formed = false;
};

/** Low-pass form with saturating integrators: returns the first pole's low-pass, writes the second's input. */
class Evil6ZFSK1PLP : public SallenKeyOnePolePair
{
public:
    double process() override;

    /** Runs `count` sub-samples of two pairs, `left` in the left lanes: `signal` holds the inputs and receives
        what `process` returns, `written` what it writes; each pair's output gets the last. */
    static void processLanes (Evil6ZFSK1PLP& left, Evil6ZFSK1PLP& right, StereoDouble* signal, StereoDouble* written,
                              int count) noexcept;
    void updateCoefficients() override;

private:
    QuadraticSaturation saturation;
};

/** High-pass form with saturating integrators: returns the first high-pass, writes the second pole's low-pass. */
class Evil6ZFSK1PHP : public SallenKeyOnePolePair
{
public:
    double process() override;

    /** As `Evil6ZFSK1PLP::processLanes`. */
    static void processLanes (Evil6ZFSK1PHP& left, Evil6ZFSK1PHP& right, StereoDouble* signal, StereoDouble* written,
                              int count) noexcept;
    void updateCoefficients() override;

private:
    QuadraticSaturation saturation;
};

/** The linear low-pass form, without saturation. */
class ZFSallenKey1PoleLPLinear : public SallenKeyOnePolePair
{
public:
    double process() override;
    void updateCoefficients() override;
};
