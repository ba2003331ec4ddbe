/*
 * Delays the input by a tempo division or a free time and hands the result to the reverb network,
 * which writes the final output. The two are joined by preDelayOutput: process fills it first, and
 * the network reads it through a pointer in the same call.
 */
#include "dsp/filters/nonfilters/MiniVantor.h"

namespace
{
/** Pre-delays in beats for PRE DELAY from -1 to 0: four beats down to an eighth of a beat, with dotted and
    triplet steps between. */
constexpr std::array tempoRatios { 4.0,  2.6666666666666665,  3.0,    2.0,  1.3333333333333333, 1.5,
                                   1.0,  0.6666666666666666,  0.75,   0.5,  0.3333333333333333, 0.375,
                                   0.25, 0.16666666666666666, 0.1875, 0.125 };
} // namespace

template <typename Network>
MiniVantor<Network>::MiniVantor()
{
    network.reset();
}

template <typename Network>
void MiniVantor<Network>::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    preDelay = wiring.d;
    // The network keeps the address of a member, so this object must stay where it is once bound.
    // B, A and C are passed in the network's order of damping, diffusion and detune.
    network.bindInputs (&preDelayOutput, wiring.output, wiring.cutoff, wiring.resonance, wiring.b, wiring.a, wiring.c);
}

template <typename Network>
double MiniVantor<Network>::preDelayTime() const noexcept
{
    const auto c = std::clamp (*preDelay, -1.0, 1.0);
    // The negative half rounds to one of sixteen steps: -1 gives index 0, and -0.5 gives index 8,
    // three quarters of a beat or 18000 samples at 120 BPM and 48 kHz.
    if (c < 0.0)
        return sampleRate * 60.0 / engineTiming->tempo.load (std::memory_order_relaxed)
               * tempoRatios[(size_t) ((c + 1.0) * 15.0 + 0.5)];

    // Up to two seconds.
    return c * c * c * 2.0 * sampleRate * oversamplingFactor;
}

template <typename Network>
void MiniVantor<Network>::updateCoefficients()
{
    network.updateCoefficients();
}

template <typename Network>
double MiniVantor<Network>::process()
{
    // A quarter-second glide, so that the pre-delay never jumps.
    const auto delay = glide.next (preDelayTime(), 1.0 / (sampleRate * 0.25));
    preDelayLine.write (*input);
    preDelayOutput = preDelayLine.read (delay);
    return network.process();
}

template <typename Network>
void MiniVantor<Network>::reset()
{
    preDelayOutput = 0.0;
    network.reset();
}

template <typename Network>
void MiniVantor<Network>::sampleRateChanged()
{
    network.prepare (sampleRate, blockSize, 1);
}

template <typename Network>
void MiniVantor<Network>::clearDelayMemory (bool playing)
{
    if (playing)
    {
        const auto rest = preDelayTime();
        // Value, start and target all take the current delay with the glide finished, so playback
        // begins at the set time instead of sweeping to it.
        glide.value = glide.start = glide.target = rest;
        glide.progress = 1.0;
        preDelayLine.seat();
    }
    network.clearDelayMemory (playing);
}

template <typename Network>
void MiniVantor<Network>::attachDelayPool (DelayMemoryPool* pool)
{
    preDelayLine.setPool (pool);
    network.attachDelayPool (pool);
}

template <typename Network>
void MiniVantor<Network>::reserveDelayMemory (double rate, int factor, double scale)
{
    // Twenty-three seconds hold the longest division, four beats, down to about 10.4 BPM.
    preDelayLine.setLength (factor * static_cast<int> (rate) * 23);
    network.reserveDelayMemory (rate, factor, scale);
}

template <typename Network>
void MiniVantor<Network>::seatDelayLines()
{
    preDelayLine.seat();
    network.seatDelayLines();
}

// The member definitions live in this source file, so another network type needs its own
// instantiation here to link.
template class MiniVantor<CrossFDNReverb>;
template class MiniVantor<CrossFDNReverbR>;
