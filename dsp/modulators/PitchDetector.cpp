/*
 * Finds the period of a signal by comparing its newest stretch with the equally long stretch
 * before it. Each input runs through two filter paths; one sample in `decimation` goes on to the
 * ring and the crossing tracker, which proposes spans from zero crossings. `searchLags` scores
 * lags by normalised correlation, and `process` refines the last period, weighs the proposals and
 * tests half the lag before accepting. `allocate` must precede `setUp`, which limits the lags to
 * the size of the buffers.
 */
#include "dsp/modulators/PitchDetector.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/evil/LowpassBiquadCoefficients.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double sectionQ = 0.733;

/** The corners as normalised frequencies, kept below the point where the designs' tangent
    approximation turns over, so that low sample rates still give stable sections. */
double normalisedCorner (double hz, double sampleRate) noexcept
{
    return std::min (hz / (sampleRate * 0.5), 0.45);
}

// Wrapping by mask needs a power of two, and a lag reads two windows of its own length. A longest
// lag of 5000 needs 10016 slots and gets 16384.
int ringSizeFor (int longestLag) noexcept
{
    auto size = 8192;
    while (size < 2 * longestLag + 16)
        size *= 2;
    return size;
}
} // namespace

void PitchDetector::allocate (double sampleRate)
{
    auto longest = 0;
    for (const auto& range : PitchDetectorRange::table)
        longest = std::max (longest, (int) (sampleRate / range.decimation / range.minimumHz));

    const auto size = ringSizeFor (longest);
    if ((int) ring.size() != size)
    {
        ring.assign ((size_t) size, 0.0);
        ringMask = size - 1;
        writeIndex = 0;
    }
    nsdf.assign ((size_t) longest + 16, 0.0);
    differences.assign (nsdf.size(), {});
    ++ringVersion;
}

void PitchDetector::setUp (double sampleRate, const PitchDetectorRange& range) noexcept
{
    rate = sampleRate;
    decimation = range.decimation;
    minimumHz = range.minimumHz;
    maximumHz = range.maximumHz;

    const auto decimatedRate = sampleRate / decimation;
    minimumLag = std::max (1, (int) (decimatedRate / maximumHz));
    maximumLag = std::clamp ((int) (decimatedRate / minimumHz), minimumLag + 1, (int) nsdf.size() - 8);
    timeout = (int) (1.0 / minimumHz * decimatedRate);

    lowpassBiquadCoefficients (normalisedCorner (range.lowpassHz, sampleRate), sectionQ, antiAlias.c);
    lowpassBiquadCoefficients (normalisedCorner (range.trackingHz, sampleRate), sectionQ, tracking.c);

    // A second-order high-pass by the bilinear transform, with k as the corner's tangent. Removing
    // the offset lets the signal cross zero, which the tracker depends on.
    const auto v = normalisedCorner (range.highpassHz, sampleRate);
    const auto k = fastSine (v) / fastCosine (v);
    const auto g = 1.0 / (k / sectionQ + 1.0 + k * k);
    highPass.c = { g, -2.0 * g, 2.0 * (k * k - 1.0) * g, (1.0 - k / sectionQ + k * k) * g };

    // The sections keep their states: a new design takes over the running filters without a jolt.

    lastPeriod = 0;
    threshold = 0.7;
}

// Returns 2 sum(x y) / sum(x x + y y), which lies between -1 and 1, for the last `lag` samples
// before `writeIndex` and the `lag` samples before those. Equal windows such as 1, 2 and 1, 2 give
// 2 * 5 / 10 = 1, inverted ones -1; silence gives 0 through the guard at the end.
double PitchDetector::squareDifference (int lag) const noexcept
{
    // The two windows run backwards from the newest sample and from `lag` before it. They are walked in
    // stretches that do not cross the ring's end, with two sums of each kind to keep the adders busy.
    const auto* samples = ring.data();
    auto newer = (writeIndex - 1) & ringMask;
    auto older = (writeIndex - 1 - lag) & ringMask;
    double product[2] = {}, energySum[2] = {};

    for (auto left = lag; left > 0;)
    {
        // newer + 1 and older + 1 count the samples down to index 0. With newer = 2 and lag = 5 in
        // a ring of 8192, the first stretch is 3 long and the next starts at 8191.
        const auto stretch = std::min ({ left, newer + 1, older + 1 });
        const auto* p = samples + newer;
        const auto* q = samples + older;
        auto i = 0;
#if SONDREL_STEREO_SSE2
        // Both sums of each kind in one register: lane 1 holds the even steps back, lane 0 the odd ones.
        auto products = _mm_set_pd (product[0], product[1]);
        auto energies = _mm_set_pd (energySum[0], energySum[1]);
        for (; i + 1 < stretch; i += 2)
        {
            const auto x = _mm_loadu_pd (p - i - 1), y = _mm_loadu_pd (q - i - 1);
            products = _mm_add_pd (products, _mm_mul_pd (x, y));
            energies = _mm_add_pd (energies, _mm_add_pd (_mm_mul_pd (x, x), _mm_mul_pd (y, y)));
        }
        product[1] = _mm_cvtsd_f64 (products);
        product[0] = _mm_cvtsd_f64 (_mm_unpackhi_pd (products, products));
        energySum[1] = _mm_cvtsd_f64 (energies);
        energySum[0] = _mm_cvtsd_f64 (_mm_unpackhi_pd (energies, energies));
#else
        for (; i + 1 < stretch; i += 2)
        {
            product[0] += p[-i] * q[-i];
            energySum[0] += p[-i] * p[-i] + q[-i] * q[-i];
            product[1] += p[-i - 1] * q[-i - 1];
            energySum[1] += p[-i - 1] * p[-i - 1] + q[-i - 1] * q[-i - 1];
        }
#endif
        for (; i < stretch; ++i)
        {
            product[0] += p[-i] * q[-i];
            energySum[0] += p[-i] * p[-i] + q[-i] * q[-i];
        }
        left -= stretch;
        newer = (newer - stretch) & ringMask;
        older = (older - stretch) & ringMask;
    }

    const auto products = product[0] + product[1];
    const auto energies = energySum[0] + energySum[1];
    return energies != 0.0 ? 2.0 * products / energies : 0.0;
}

bool PitchDetector::windowsInOneStretch (int lag) const noexcept
{
    const auto newer = (writeIndex - 1) & ringMask;
    const auto older = (writeIndex - 1 - lag) & ringMask;
    return lag > 0 && newer + 1 >= lag && older + 1 >= lag;
}

// Scores `count` lags at once. One lag whose windows wrap sends the whole group to
// `squareDifference`, since the vector loops walk plain pointers without masking.
template <int count>
void PitchDetector::squareDifferences (const int* lags, double* out) const noexcept
{
#if SONDREL_STEREO_SSE2
    auto oneStretch = true;
    for (int k = 0; k < count; ++k)
        oneStretch = oneStretch && windowsInOneStretch (lags[k]);
    if (oneStretch)
    {
        // Lags whose windows do not cross the ring's end: each is summed exactly as `squareDifference` sums it,
        // in one stretch, and the lags' sums run side by side so that none waits on its own adds.
        const auto* p = ring.data() + ((writeIndex - 1) & ringMask);
        const double* q[count];
        __m128d products[count], energies[count];
        // Up to the shortest lag the newer window is common to the group, so x and its squares are
        // worked out once; the longer lags finish on their own below.
        auto shortest = lags[0];
        for (int k = 0; k < count; ++k)
        {
            q[k] = ring.data() + ((writeIndex - 1 - lags[k]) & ringMask);
            products[k] = energies[k] = _mm_setzero_pd();
            shortest = std::min (shortest, lags[k]);
        }

        const auto step = [p] (const double* from, int i, __m128d x, __m128d xx, __m128d& product, __m128d& energy)
        {
            const auto y = _mm_loadu_pd (from - i - 1);
            product = _mm_add_pd (product, _mm_mul_pd (x, y));
            energy = _mm_add_pd (energy, _mm_add_pd (xx, _mm_mul_pd (y, y)));
        };

        auto i = 0;
        for (; i + 1 < shortest; i += 2)
        {
            const auto x = _mm_loadu_pd (p - i - 1);
            const auto xx = _mm_mul_pd (x, x);
            for (int k = 0; k < count; ++k)
                step (q[k], i, x, xx, products[k], energies[k]);
        }

        for (int k = 0; k < count; ++k)
        {
            auto at = i;
            for (; at + 1 < lags[k]; at += 2)
            {
                const auto x = _mm_loadu_pd (p - at - 1);
                step (q[k], at, x, _mm_mul_pd (x, x), products[k], energies[k]);
            }

            // Lane 1 holds the even steps, the sum that a stretch's odd last sample joins.
            auto product0 = _mm_cvtsd_f64 (_mm_unpackhi_pd (products[k], products[k]));
            auto energy0 = _mm_cvtsd_f64 (_mm_unpackhi_pd (energies[k], energies[k]));
            const auto product1 = _mm_cvtsd_f64 (products[k]), energy1 = _mm_cvtsd_f64 (energies[k]);
            for (; at < lags[k]; ++at)
            {
                product0 += p[-at] * q[k][-at];
                energy0 += p[-at] * p[-at] + q[k][-at] * q[k][-at];
            }
            const auto productSum = product0 + product1;
            const auto energySum = energy0 + energy1;
            out[k] = energySum != 0.0 ? 2.0 * productSum / energySum : 0.0;
        }
        return;
    }
#endif
    for (int k = 0; k < count; ++k)
        out[k] = squareDifference (lags[k]);
}

// Makes `differences` current for these lags, reusing entries scored since the ring last changed,
// as overlapping searches in one `process` call ask for the same lags. lo = 95 and hi = 105 need
// 94 to 104 and 106: twelve lags, three groups of four.
void PitchDetector::fillDifferences (int lo, int hi) noexcept
{
    // The lags that the search reads: lo - 1 to hi - 1, and hi + 1.
    std::array<int, 64> pending {};
    auto count = 0;
    const auto note = [&] (int lag)
    {
        if (differences[(size_t) lag].version != ringVersion)
            pending[(size_t) count++] = lag;
    };

    auto lag = lo - 1;
    while (lag <= hi + 1)
    {
        for (count = 0; count < (int) pending.size() && lag <= hi + 1; ++lag)
            if (lag != hi)
                note (lag);

        auto k = 0;
        double results[4];
        const auto take = [&] (int n)
        {
            for (int m = 0; m < n; ++m)
                differences[(size_t) pending[(size_t) (k + m)]] = { results[m], ringVersion };
            k += n;
        };
        for (; k + 3 < count;)
        {
            squareDifferences<4> (pending.data() + k, results);
            take (4);
        }
        if (k + 1 < count)
        {
            squareDifferences<2> (pending.data() + k, results);
            take (2);
        }
        if (k < count)
        {
            squareDifferences<1> (pending.data() + k, results);
            take (1);
        }
    }
}

// Returns the best lag from lo up to but not including hi, and leaves the scores in `nsdf` for the
// interpolation in `process`. Equal scores keep the shorter lag, as a later one must be greater.
PitchDetector::Score PitchDetector::searchLags (int lo, int hi) noexcept
{
    lo = std::max (lo, 1);
    hi = std::min (hi, (int) nsdf.size() - 3);
    Score best;
    if (lo >= hi)
        return best;

    fillDifferences (lo, hi);
    // Scores sit one slot up: `nsdf[lag + 1]` belongs to `lag`, so slot lo takes the left
    // neighbour, lo - 1.
    nsdf[(size_t) lo] = differences[(size_t) lo - 1].value;
    for (int lag = lo; lag < hi; ++lag)
    {
        const auto value = differences[(size_t) lag].value;
        nsdf[(size_t) lag + 1] = value;
        if (value > best.correlation)
            best = { value, lag };
    }
    // The parabola at hi - 1 reads hi + 1 as its right-hand neighbour.
    nsdf[(size_t) hi + 1] = differences[(size_t) hi + 1].value;
    return best;
}

// Looks for a pitch one octave up, around half the lag: 200 searches 98 to 101. Both ends must lie
// within the range's lags, or the result is an empty score.
PitchDetector::Score PitchDetector::octaveCheck (int lag) noexcept
{
    const auto hi = lag * 102 / 200;
    const auto lo = lag * 98 / 200;
    if (hi > maximumLag || lo < minimumLag)
        return {};
    return searchLags (lo, hi);
}

void PitchDetector::push() noexcept
{
    crossings[(size_t) crossingPosition] = writeIndex;
    crossingPosition = (crossingPosition + 1) & 31;
    crossingCount = std::min (crossingCount + 1, 32);
}

// Follows crossings of alternating sign. State 0 takes the first, states 1 to 5 the next five, and
// the sixth makes a candidate, two and a half periods of a plain tone. `process` then sets state 6
// to wait for two more crossings, or 7 to start afresh; each spends one decimated sample here
// without looking at `c`.
bool PitchDetector::trackCrossing (int c) noexcept
{
    auto candidate = false;
    const auto opposite = -firstPolarity;

    switch (trackerState)
    {
        case 0:
            if (c != 0)
            {
                trackerTimeout = timeout;
                firstPolarity = c;
                crossingCount = 0;
                push();
                energy = 0.0;
                trackerState = 1;
            }
            break;
        case 1:
        case 3:
            if (c == opposite)
            {
                push();
                ++trackerState;
            }
            break;
        case 2:
        case 4:
            if (c == firstPolarity)
            {
                push();
                ++trackerState;
            }
            break;
        case 5:
            if (c == opposite)
            {
                push();
                candidate = true;
            }
            else
            {
                const auto newest = crossings[(size_t) ((crossingPosition - 1) & 31)];
                const auto oldest = crossings[(size_t) ((crossingPosition - crossingCount) & 31)];
                // The sum of magnitudes is weighed against the span between crossings: over 200
                // samples it must exceed 0.01.
                if (energy <= distance (newest, oldest) * 5e-5) // too quiet to be a pitch
                {
                    lastPeriod = 0;
                    trackerState = 0;
                }
            }
            break;
        case 6:
            trackerTimeout = timeout;
            trackerState = 4;
            break;
        case 7:
        default: trackerState = 0; break;
    }

    energy += std::abs (ring[(size_t) writeIndex]);
    // The timer runs in state 0 too, so a tone that stops after an accepted candidate still has
    // its period dropped. An expiry cancels a candidate made on the same sample.
    if (trackerTimeout != 0 && --trackerTimeout == 0)
    {
        trackerState = 0;
        lastPeriod = 0;
        candidate = false;
    }
    return candidate;
}

PitchDetector::Score PitchDetector::candidateSearch() noexcept
{
    const auto n = crossingCount;
    if (n < 6)
        return {};

    // `at (0)` is the oldest crossing; the `& 31` also wraps a negative slot, so -4 becomes 28.
    const auto oldestSlot = crossingPosition - n;
    const auto at = [&] (int k) { return crossings[(size_t) ((oldestSlot + k) & 31)]; };
    const auto since = [&] (int k) { return distance (at (k), at (0)); };
    // Whole percent, rounded down: 200 against 197 gives 1 and passes the test below, 200 against
    // 196 gives 2 and fails.
    const auto percentApart = [] (int whole, int part)
    { return whole == 0 ? 100 : std::abs (whole - part) * 100 / whole; };

    std::array<Score, 32> found {};
    auto foundCount = 0;
    Score best;

    for (int i = 0; i <= n - 6; ++i)
    {
        // The crossings from i must split into two nearly equal halves.
        const auto a = n - 2;
        // `d` and `d + 1` try both middles when the number of gaps is odd. Six crossings 100 apart
        // with i = 0 give a = 4 and d = 2: 200 against 200, so p1 = 0.
        const auto d = i + (a - i) / 2;
        const auto p1 = percentApart (std::abs (since (a) - since (d)), std::abs (since (d) - since (i)));
        const auto p2 = percentApart (std::abs (since (a) - since (d + 1)), std::abs (since (d + 1) - since (i)));
        if (! (p1 < 2 || p2 < 2))
            continue;

        // These spans bracket the lag: in the same example 300 / 2 = 150 and 500 / 2 = 250 enclose
        // the period of 200.
        const auto shortSpan = std::abs (since (n - 3) - since (i)) / 2;
        const auto longSpan = std::abs (since (n - 1) - since (i)) / 2;
        if (longSpan <= maximumLag && minimumLag <= shortSpan)
        {
            const auto score = searchLags (shortSpan, longSpan);
            found[(size_t) foundCount++] = score;
            if (score.correlation > best.correlation)
                best = score;
        }
    }

    // Shorter spans, found later, win when they score within 5 % of the best.
    for (int k = foundCount - 1; k >= 0; --k)
        if (found[(size_t) k].correlation > 0.95 * best.correlation)
            return found[(size_t) k];
    return {};
}

// Returns 2 / period in input samples, where 1 stands for half the sample rate, and holds that
// value between detections. The filters run before the early return because their states need each
// input sample.
double PitchDetector::process (double x) noexcept
{
    const auto bandLimited = antiAlias.tick (x);
    const auto trackingSignal = highPass.tick (tracking.tick (x));

    if (decimationCounter + 1 < decimation)
    {
        ++decimationCounter;
        return detected;
    }
    decimationCounter = 0;

    ring[(size_t) writeIndex] = bandLimited;
    ++ringVersion;

    auto crossing = 0;
    if (trackingSignal > 0.0)
    {
        crossing = negative ? 1 : 0;
        negative = false;
    }
    else if (trackingSignal < 0.0)
    {
        crossing = negative ? 0 : -1;
        negative = true;
    }

    const auto candidate = trackCrossing (crossing);

    auto lag = bestLag;
    auto score = correlation;
    // The analysis runs once the counter reaches 4, or at once for a candidate. The counter is
    // then 0 in just the calls that analysed, which the block further down tests.
    if (analysisCounter != 4 && ! candidate)
    {
        ++analysisCounter;
    }
    else
    {
        analysisCounter = 0;
        correlation = 0.0;
        bestLag = 0;
        if (lastPeriod > 0 && lastPeriod < maximumLag && minimumLag < lastPeriod)
        {
            const auto refined = searchLags (lastPeriod - 5, lastPeriod + 5);
            correlation = refined.correlation;
            bestLag = refined.lag;
        }
        lag = bestLag;
        score = correlation;

        if (candidate)
        {
            const auto proposed = candidateSearch();
            // A lock that still scores 0.92 is kept over the proposal. The half lag replaces it
            // when it scores at least as well, since a lag of two periods matches as closely as
            // one.
            if (correlation >= 0.92)
            {
                const auto half = octaveCheck (bestLag);
                lag = half.lag;
                score = half.correlation;
                if (score < correlation)
                {
                    lag = bestLag;
                    score = correlation;
                }
            }
            else if (proposed.correlation >= 0.92)
            {
                const auto half = octaveCheck (proposed.lag);
                lag = half.lag;
                score = half.correlation;
                if (proposed.correlation > score)
                {
                    lag = proposed.lag;
                    score = proposed.correlation;
                }
            }
        }
    }

    if (analysisCounter == 0 || candidate)
    {
        if (score >= threshold && lag > 0)
        {
            const auto l = nsdf[(size_t) lag];
            const auto m = nsdf[(size_t) lag + 1];
            const auto r = nsdf[(size_t) lag + 2];
            const auto den = l - 2.0 * m + r;
            // Vertex of a parabola through three scores. 0.8, 1.0 and 0.9 at lag 100 give 0.5 *
            // -0.1 / -0.3 = 0.167, so the period is 100.167 decimated samples; the clamp keeps a
            // skewed triple within half a lag.
            const auto shift = std::clamp (den != 0.0 ? 0.5 * (l - r) / den : 0.0, -0.5, 0.5);
            const auto period = (lag + shift) * decimation;
            detected = period != 0.0 ? 2.0 / period : 0.0;
            lastPeriod = lag;
            if (candidate)
                trackerState = 7;
        }
        else
        {
            // `detected` keeps its last value. Clearing the period skips the refinement until a
            // candidate succeeds, and state 6 lets the tracker add two crossings to those it has.
            lastPeriod = 0;
            if (candidate)
                trackerState = 6;
        }

        // Locking needs 0.92; once locked, only a score of 0.7 or less lets go.
        if (searching)
        {
            // The threshold set here counts from the next analysis on, as this score has already
            // been judged above.
            if (score >= 0.92)
            {
                threshold = 0.7;
                searching = false;
            }
            else
            {
                threshold = 0.92;
            }
        }
        else if (score <= 0.7)
        {
            searching = true;
            threshold = 0.92;
        }
        else
        {
            threshold = 0.7;
        }
    }

    // Advancing last keeps `writeIndex` on this call's sample for `push`, the level sum and the
    // windows, which end one slot before it.
    writeIndex = (writeIndex + 1) & ringMask;
    return detected;
}
