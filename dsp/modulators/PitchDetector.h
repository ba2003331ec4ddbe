#pragma once

#include "dsp/modulators/ModulatorTables.h"

#include <array>
#include <cstdint>
#include <vector>

/** Time-domain fundamental-frequency detector. The input is band-limited and decimated into a ring;
    a tracking low-pass feeds a zero-crossing tracker that proposes candidate periods, which a
    normalised square-difference search scores; an octave check, parabolic refinement and a locking
    hysteresis choose the period. The output is the normalised frequency 2 / period (period in
    input samples), held between detections. */
class PitchDetector
{
public:
    /** Sizes the buffers for the longest lag that any range can search at `sampleRate`; call before
        `setUp`, off the audio thread. */
    void allocate (double sampleRate);

    /** Applies a range at `sampleRate` (at most the allocated one); allocates nothing. */
    void setUp (double sampleRate, const PitchDetectorRange& range) noexcept;

    /** One input sample; returns the output. */
    double process (double x) noexcept;

    double output() const noexcept { return detected; }
    void setOutput (double normalisedFrequency) noexcept { detected = normalisedFrequency; }
    double bestCorrelation() const noexcept { return correlation; }

private:
    /** A two-pole section in transposed direct form II, with b2 = b0. */
    struct Section
    {
        std::array<double, 4> c {}; ///< b0, b1, a1, a2
        double s1 = 0.0, s2 = 0.0;

        double tick (double x) noexcept
        {
            const auto y = c[0] * x + s1;
            s1 = c[1] * x + s2 - c[2] * y;
            s2 = c[0] * x - c[3] * y;
            return y;
        }
    };

    struct Score
    {
        double correlation = 0.0;
        int lag = 0;
    };

    int distance (int from, int to) const noexcept { return (from - to) & ringMask; }
    double squareDifference (int lag) const noexcept;
    bool windowsInOneStretch (int lag) const noexcept;
    /** `squareDifference` of `count` lags at once, each to the bit. */
    template <int count>
    void squareDifferences (const int* lags, double* out) const noexcept;
    /** Brings `differences` up to date for the lags that `searchLags (lo, hi)` reads: each lag is worked
        out once while the ring stays as it is, as the searches of one sample overlap. */
    void fillDifferences (int lo, int hi) noexcept;
    Score searchLags (int lo, int hi) noexcept;
    Score octaveCheck (int lag) noexcept;
    bool trackCrossing (int crossing) noexcept;
    Score candidateSearch() noexcept;
    void push() noexcept;

    double rate = 44100.0;
    int decimation = 2;
    double minimumHz = 40.0, maximumHz = 1000.0;
    int minimumLag = 1, maximumLag = 2;
    int timeout = 1;
    Section antiAlias, tracking, highPass;
    int decimationCounter = 0;

    std::vector<double> ring = std::vector<double> (8192, 0.0);
    int ringMask = 8191;
    int writeIndex = 0;

    bool negative = false;
    int trackerState = 0;
    std::array<int, 32> crossings {};
    int crossingPosition = 0, crossingCount = 0;
    int firstPolarity = 1;
    double energy = 0.0;
    int trackerTimeout = 0;

    std::vector<double> nsdf = std::vector<double> (64, 0.0); ///< indexed by lag + 1

    /** A lag's square difference and the version of the ring it was worked out for. */
    struct KnownDifference
    {
        double value = 0.0;
        std::uint64_t version = 0;
    };
    std::vector<KnownDifference> differences = std::vector<KnownDifference> (64);
    std::uint64_t ringVersion = 1; ///< moves on with every write into the ring
    double correlation = 0.0;
    int bestLag = 0;
    int analysisCounter = 0;
    int lastPeriod = 0;
    double threshold = 0.7;
    bool searching = true;
    double detected = 0.0;
};
