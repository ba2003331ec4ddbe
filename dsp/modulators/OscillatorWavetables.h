#pragma once

#include <array>
#include <atomic>
#include <vector>

/** The oscillator modulator's 256 wave shapes, each one cycle of 2048 samples, in three versions:
    level 0 as drawn, level 1 with harmonics 0 to 100 only and level 2 with harmonics 0 to 10, so
    that the oscillator can choose the richest version that does not alias at its pitch.

    Shapes 0 to 64 morph a sine into a triangle, 64 to 128 move the triangle's trough until the
    rise becomes a jump (a sawtooth), 128 to 192 straighten the saw into a square and 192 to 255
    narrow the square into a thin pulse. */
class OscillatorWavetables
{
public:
    static constexpr int tableCount = 256;
    static constexpr int tableLength = 2048;
    static constexpr int levelCount = 3;
    /** The highest harmonic each level keeps; level 0 keeps all that 2048 samples hold. */
    static constexpr std::array<int, levelCount> highestHarmonic { tableLength / 2, 100, 10 };

    /** Computes every table; takes some tens of milliseconds, so it runs on a worker (see `User`).
        `keepGoing` is asked between tables; when it says no, the tables stay incomplete. */
    explicit OscillatorWavetables (const std::atomic<bool>* keepGoing = nullptr);

    /** One cycle; `shape` 0 to 255 (256 reads shape 255). */
    const double* table (int level, int shape) const noexcept
    {
        return samples.data()
               + ((size_t) level * tableCount + (size_t) (shape < tableCount ? shape : tableCount - 1)) * tableLength;
    }

    /** Level 0 of `shape` at `phase` 0..1 of the cycle. */
    static double drawnShape (int shape, double phase) noexcept;

    /** The tables of this process, built once on a worker thread that the first user starts, so that
        neither a host's plug-in scan nor the construction of an instance waits for them. Each user (a
        modulation engine) holds one `User`. When the last user goes while the build still runs, the
        build stops and is joined there, so that unloading the plug-in never waits for a thread. */
    class User
    {
    public:
        User();
        ~User();

        /** The tables once built, else null; never blocks (audio thread). */
        const OscillatorWavetables* tablesIfBuilt() const noexcept;

        /** Waits for the build to end (preparation, never the audio thread). */
        const OscillatorWavetables& waitUntilBuilt();

        User (const User&) = delete;
        User& operator= (const User&) = delete;
    };

private:
    void generate (const std::atomic<bool>* keepGoing);

    double* writableTable (int level, int shape) noexcept
    {
        return samples.data() + ((size_t) level * tableCount + (size_t) shape) * tableLength;
    }

    std::vector<double> samples;
};
