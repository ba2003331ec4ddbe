#pragma once

#include <array>

/** The voice's side of the modulation engine: the audio it hands in and the values it takes back.

    The eight slot outputs and flags belong to the voice; the filter slots read them. A flag is -1 while
    its slot is off, else the slot's modulator kind.
*/
struct ModulationSignals
{
    double inputLeft = 0.0, inputRight = 0.0;
    double sideChainLeft = 0.0, sideChainRight = 0.0;
    double outputLeft = 0.0, outputRight = 0.0; ///< the voice's output of the previous sample
    double sendLeft = 0.0, sendRight = 0.0;     ///< the oscillators' audio send, written by the engine
    std::array<double, 8> outputs {};
    std::array<int, 8> flags { -1, -1, -1, -1, -1, -1, -1, -1 };
};
