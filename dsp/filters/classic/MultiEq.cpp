/*
 * Runs three equalisers side by side on the same input and crossfades between two neighbouring
 * outputs. updateCoefficients turns the controls into values that the equalisers read through
 * their wiring, so these are set before the equalisers update.
 */
#include "dsp/filters/classic/MultiEq.h"

MultiEq::MultiEq()
{
    addChild (&highShelf);
    addChild (&lowShelf);
    addChild (&bell);
}

void MultiEq::bindInputs (const FilterWiring& wiring)
{
    output = wiring.output;
    resonance = wiring.resonance;
    type = wiring.a;
    gain = wiring.d;

    // The two shelves take shape and gain in opposite slots.
    highShelf.wiring = { wiring.input, &highShelfOutput, wiring.cutoff, &shelfShape, &shelfGainControl };
    lowShelf.wiring = { wiring.input, &lowShelfOutput, wiring.cutoff, &shelfGainControl, &shelfShape };
    bell.wiring = { wiring.input, &bellOutput, wiring.cutoff, &bellGain, &bellDamping };
}

void MultiEq::reset()
{
    highShelf.reset();
    lowShelf.reset();
    bell.reset();
}

void MultiEq::updateCoefficients()
{
    const auto r = *resonance;

    // GAIN -1 to 1: shelves of +-19.08 dB, a bell of e^-3 to e^3 (+-26.06 dB).
    shelfGainControl = 0.5 * *gain + 0.5;
    shelfShape = 0.666 * r - 0.5;
    bellGain = std::exp (6.0 * shelfGainControl - 3.0);
    // The floor keeps r = 0 from dividing by zero: damping runs from 6.25 down to 0.0625.
    bellDamping = 1.0 / (16.0 * std::max (r, 0.01));

    highShelf.updateCoefficients();
    lowShelf.updateCoefficients();
    bell.updateCoefficients();

    const auto typePosition = 2.0 * *type;
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;
}

double MultiEq::process()
{
    lowShelf.process();
    bell.process();
    highShelf.process();

    // The trailing zero is read at TYPE 1, where the index is 2. TYPE 0.25 gives half low shelf,
    // half bell.
    const std::array bands { lowShelfOutput, bellOutput, highShelfOutput, 0.0 };
    const auto out = (1.0 - typeFraction) * bands[(size_t) typeIndex] + typeFraction * bands[(size_t) typeIndex + 1];
    *output = out;
    return out;
}
