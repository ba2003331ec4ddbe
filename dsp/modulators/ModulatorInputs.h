#pragma once

#include "dsp/blocks/DSPCap.h"
#include "dsp/modulators/ModulatorSetting.h"

/** The audio that modulators may follow, as the voice hands it over for each base-rate sample. The
    voice owns the samples; the outputs hold the previous sample's output. */
struct ModulatorAudioInputs
{
    const double* inputLeft = nullptr;
    const double* inputRight = nullptr;
    const double* sideChainLeft = nullptr;
    const double* sideChainRight = nullptr;
    const double* outputLeft = nullptr;
    const double* outputRight = nullptr;
};

/** What all modulation slots hear of MIDI; kept by the modulation engine from the note tracker's
    events and read by the envelope, MIDI/CV and oscillator modulators. */
struct ModulatorMidiState
{
    double gate = 0.0;          ///< 1 while a key is held
    double noteValue = 0.0;     ///< the note's pitch in tens of octaves relative to MIDI note 76
    double velocity = 0.0;      ///< of the last note-on, 0 to 1
    double pitchWheel = 0.0;    ///< -1 to just below 1
    double modWheel = 0.0;      ///< 0 to 1
    double pressure = 0.0;      ///< aftertouch or channel pressure, 0 to 1
    double adsrTimeScale = 5.0; ///< seconds of an envelope time setting of 1
};

/** One-pole glide of the modulators' "Glide" settings: the share of the distance covered per
    sample for a glide setting g in 0..1 (no glide at 0, about a second at 1). */
inline double glideCoefficient (double glide, double sampleRate) noexcept
{
    return 1.0 / (glide * glide * glide * sampleRate + 1.0);
}

/** `glideCoefficient`, worked out again only when the setting or the rate differs from the last call's. */
class GlideCoefficient
{
public:
    double of (double glide, double sampleRate) noexcept
    {
        if (glide != lastGlide || sampleRate != lastRate)
        {
            lastGlide = glide;
            lastRate = sampleRate;
            coefficient = glideCoefficient (glide, sampleRate);
        }
        return coefficient;
    }

private:
    double lastGlide = -1.0, lastRate = -1.0, coefficient = 1.0;
};
