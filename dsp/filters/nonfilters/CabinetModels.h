#pragma once

#include <array>

/** One amplifier and cabinet of the cabinet simulator. */
struct CabinetModel
{
    /** Index into the shaper list of the simulator. */
    enum class Shaper
    {
        rationalClip,
        cubicSoftClip,
        quinticSoftClip,
        asymmetricCubicClip,
        rationalSoftClip
    };

    /** The response form of one cabinet section. */
    enum class SectionType
    {
        lowShelf,
        bell,
        highShelf
    };

    /** Frequency as a fraction of the Nyquist frequency at 44.1 kHz (before SIZE), shape and gain. */
    struct Section
    {
        double frequency, shape, gain;
    };

    Shaper inputShaper, outputShaper;
    double mixAtGain0, mixAtGain1;
    double gainAtHalfCabinate, gainAtFullCabinate;
    double boostDeepening, cutDeepening;
    std::array<SectionType, 16> sectionTypes;
    std::array<Section, 16> sections;

    /** Microphone delays in seconds: four for the left instance, then four for the right. */
    std::array<double, 8> micDelays;
};

extern const std::array<CabinetModel, 10> cabinetModels;

/** Six tone points (the last repeats the fifth), each three bands of frequency in Hz, damping and gain, in the
    order first band, third band, second band. */
extern const std::array<std::array<double, 9>, 6> cabinetTonePoints;
