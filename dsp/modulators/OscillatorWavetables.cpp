/*
 * Draws wave shapes from formulas, derives band-limited versions of each by cutting its Fourier
 * series, and shares one finished set across the process. The first `User` starts a worker thread
 * that fills a private object and then publishes it through the atomic pointer `built`, which the
 * audio side reads without locking. The mutex guards the user count and the thread handle. The
 * worker does not take it, so joining the worker with the lock held cannot deadlock.
 */
#include "dsp/modulators/OscillatorWavetables.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>

namespace
{
using Complex = std::complex<double>;

/** In-place radix-2 transform of a power-of-two length; `inverse` without the 1/N. */
void fourierTransform (std::vector<Complex>& x, bool inverse)
{
    const auto n = x.size();
    // Reorders the input by reversed index bits, which the in-place passes below need; `j` counts
    // up with its carry running from the top bit down. For n = 8 it goes 4, 2, 6 as i goes 1, 2,
    // 3. Swapping at i < j alone keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        auto bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap (x[i], x[j]);
    }

    for (size_t length = 2; length <= n; length <<= 1)
    {
        const auto angle = 2.0 * std::numbers::pi / (double) length * (inverse ? 1.0 : -1.0);
        const Complex unit { std::cos (angle), std::sin (angle) };
        for (size_t start = 0; start < n; start += length)
        {
            Complex w { 1.0, 0.0 };
            for (size_t k = 0; k < length / 2; ++k)
            {
                const auto even = x[start + k];
                const auto odd = x[start + k + length / 2] * w;
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= unit;
            }
        }
    }
}
} // namespace

double OscillatorWavetables::drawnShape (int shape, double phase) noexcept
{
    const auto t = (double) std::clamp (shape, 0, tableCount - 1);
    const auto phi = phase - std::floor (phase);
    const auto triangle = 1.0 - 4.0 * std::abs (phi - 0.5); // -1 at 0, +1 at 0.5

    if (shape <= 64)
    {
        // The sine is a negated cosine, so its trough is at 0 and its peak at 0.5 like the
        // triangle's, and the blend keeps both in place.
        const auto w = t / 64.0;
        return (1.0 - w) * -std::cos (2.0 * std::numbers::pi * phi) + w * triangle;
    }

    if (shape <= 128)
    {
        // The trough moves from 0 to 0.5 while the peak stays at 0.5.
        const auto trough = 0.5 * (t - 64.0) / 64.0;
        // At shape 128 the trough reaches 0.5, so this interval is empty and the division by zero
        // is not reached. Shape 96 has its trough at 0.25 and crosses zero at 0.375.
        if (phi >= trough && phi < 0.5)
            return -1.0 + 2.0 * (phi - trough) / (0.5 - trough);
        const auto sinceTop = phi >= 0.5 ? phi - 0.5 : phi + 0.5;
        return 1.0 - 2.0 * sinceTop / (0.5 + trough);
    }

    if (shape < 192)
    {
        const auto s = (t - 128.0) / 64.0;
        if (phi < 0.5)
            return -s + (s - 1.0) * phi * 2.0;
        return 1.0 + (s - 1.0) * (phi - 0.5) * 2.0;
    }

    const auto width = 0.494 + (0.025 - 0.494) * (t - 192.0) / 63.0;
    return phi >= 0.5 && phi < 0.5 + width ? 1.0 : -1.0;
}

OscillatorWavetables::OscillatorWavetables (const std::atomic<bool>* keepGoing)
    : samples ((size_t) levelCount * tableCount * tableLength, 0.0)
{
    generate (keepGoing);
}

void OscillatorWavetables::generate (const std::atomic<bool>* keepGoing)
{
    std::vector<Complex> spectrum (tableLength), truncated (tableLength);

    for (int shape = 0; shape < tableCount; ++shape)
    {
        // A build given up here leaves the remaining tables at zero, so the caller must ask the
        // flag again before using them.
        if (keepGoing != nullptr && ! keepGoing->load (std::memory_order_relaxed))
            return;

        auto* drawn = writableTable (0, shape);
        for (int i = 0; i < tableLength; ++i)
        {
            drawn[i] = drawnShape (shape, (double) i / tableLength);
            spectrum[(size_t) i] = drawn[i];
        }
        fourierTransform (spectrum, false);

        for (int level = 1; level < levelCount; ++level)
        {
            // A plain truncation of the series: amplitudes and phases of the kept harmonics stay.
            const auto limit = (size_t) highestHarmonic[(size_t) level];
            std::fill (truncated.begin(), truncated.end(), Complex {});
            truncated[0] = spectrum[0];
            for (size_t k = 1; k <= limit; ++k)
            {
                // Bin N - k mirrors bin k for a real signal; both are needed for a real result at
                // full amplitude.
                truncated[k] = spectrum[k];
                truncated[tableLength - k] = spectrum[tableLength - k];
            }
            fourierTransform (truncated, true);

            auto* out = writableTable (level, shape);
            for (int i = 0; i < tableLength; ++i)
                out[i] = truncated[(size_t) i].real() / tableLength;
        }
    }
}

namespace
{
/** The process's tables and their builder, shared by every `User`; guarded by `lock`. */
struct SharedTables
{
    static SharedTables& get()
    {
        static SharedTables shared;
        return shared;
    }

    ~SharedTables() { stopBuilding(); }

    /** With the lock held. */
    void startBuildingIfNeeded()
    {
        // A finished but unjoined thread is still joinable, so this also prevents a second build;
        // assigning to a joinable std::thread would end the process.
        if (built.load (std::memory_order_relaxed) != nullptr || builder.joinable())
            return;

        keepBuilding.store (true, std::memory_order_relaxed);
        builder = std::thread (
            [this]
            {
                auto result = std::make_unique<OscillatorWavetables> (&keepBuilding);
                // The flag goes back to true only with no builder left, so true here means that no
                // check during the build saw it cleared and the tables are complete.
                if (keepBuilding.load (std::memory_order_relaxed))
                {
                    tables = std::move (result);
                    // Release pairs with the acquire loads in `User`: whoever sees the pointer
                    // also sees the filled samples.
                    built.store (tables.get(), std::memory_order_release);
                }
            });
    }

    /** With the lock held, or at the end of the process. Finished tables stay. */
    void stopBuilding()
    {
        if (built.load (std::memory_order_relaxed) == nullptr)
            keepBuilding.store (false, std::memory_order_relaxed);
        if (builder.joinable())
            builder.join();
    }

    std::mutex lock;
    int users = 0;
    std::atomic<bool> keepBuilding { true };
    std::unique_ptr<OscillatorWavetables> tables;
    std::atomic<const OscillatorWavetables*> built { nullptr };
    std::thread builder;
};
} // namespace

OscillatorWavetables::User::User()
{
    auto& shared = SharedTables::get();
    const std::scoped_lock lock (shared.lock);
    ++shared.users;
    shared.startBuildingIfNeeded();
}

OscillatorWavetables::User::~User()
{
    auto& shared = SharedTables::get();
    const std::scoped_lock lock (shared.lock);
    if (--shared.users == 0)
        shared.stopBuilding(); // at once when the build has ended; a running one stops after its table
}

const OscillatorWavetables* OscillatorWavetables::User::tablesIfBuilt() const noexcept
{
    return SharedTables::get().built.load (std::memory_order_acquire);
}

const OscillatorWavetables& OscillatorWavetables::User::waitUntilBuilt()
{
    auto& shared = SharedTables::get();
    if (const auto* ready = shared.built.load (std::memory_order_acquire))
        return *ready;

    const std::scoped_lock lock (shared.lock);
    // Waits for a running build. This caller counts as a user, so no last user can leave and clear
    // the flag meanwhile, and `tables` is set by the end.
    if (shared.builder.joinable())
        shared.builder.join();
    shared.startBuildingIfNeeded(); // only if a stopped build left no tables
    if (shared.builder.joinable())
        shared.builder.join();
    return *shared.tables;
}
