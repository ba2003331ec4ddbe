#include "core/params/Params.h"

// Copy and swap of whole slots, for drag and drop in the editor. Every value is written as its own host
// gesture, so that the host and the undo history see each change, and every class runs its own side
// effects. Message thread.

namespace
{
void writeAsGesture (KorParam& parameter, float normalised)
{
    parameter.beginChangeGesture();
    parameter.setValue (normalised);
    parameter.sendValueChangedMessageToListeners (normalised);
    parameter.endChangeGesture();
}

void copyParameterValue (KorParam* source, KorParam* destination)
{
    writeAsGesture (*destination, source->getValue());
}

void swapParameterValues (KorParam* p, KorParam* q)
{
    const auto valueOfP = p->getValue();
    const auto valueOfQ = q->getValue();
    writeAsGesture (*p, valueOfQ);
    writeAsGesture (*q, valueOfP);
}

/** One of the 8 x 8 families of a modulation slot: entry (a, b) belongs to slot a and is driven by slot b. */
using Family = ModulationSlotParams::PerSlot& (*) (ModulationSlotParams&);

Family crossModFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.crossMod; };
Family metaKnobFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.metaKnob.mod; };
Family randomRateFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.random.rateMod; };
Family sequencerRateFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot&
{ return s.sequencer.rateMod; };
Family coarseFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.oscillator.coarseMod; };
Family phaseFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.oscillator.phaseMod; };
Family shapeFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.oscillator.shapeMod; };
Family formantFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot&
{ return s.oscillator.formantMod; };
Family sendFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot& { return s.oscillator.sendMod; };
Family panSendFamily = [] (ModulationSlotParams& s) -> ModulationSlotParams::PerSlot&
{ return s.oscillator.panSendMod; };

using ModSlots = std::array<ModulationSlotParams, ParamCounts::modulationSlots>;
using FilterSlots = std::array<FilterSlotParams, ParamCounts::filterSlots>;

KorParam* entry (ModSlots& slots, Family family, int owner, int driver)
{
    return family (slots[(size_t) owner])[(size_t) driver];
}

void copyModMatrixSlot (ModSlots& slots, Family family, int s, int t)
{
    const auto copyColumnAndRow = [&] (int i)
    {
        if (auto* from = entry (slots, family, i, s), *to = entry (slots, family, i, t); from && to)
            copyParameterValue (from, to);
        if (auto* from = entry (slots, family, s, i), *to = entry (slots, family, t, i); from && to)
            copyParameterValue (from, to);
    };

    // The source's own column and row go first, so that the self-amount (s, s) reaches (t, t) through
    // (s, t) and (t, s) whichever way round the slots lie.
    copyColumnAndRow (s);
    for (int i = 0; i < ParamCounts::modulationSlots; ++i)
        if (i != s)
            copyColumnAndRow (i);
}

void swapModMatrixSlots (ModSlots& slots, Family family, int a, int b)
{
    for (int i = 0; i < ParamCounts::modulationSlots; ++i)
        if (auto* p = entry (slots, family, i, a), *q = entry (slots, family, i, b); p && q)
            swapParameterValues (p, q);

    for (int i = 0; i < ParamCounts::modulationSlots; ++i)
        if (auto* p = entry (slots, family, a, i), *q = entry (slots, family, b, i); p && q)
            swapParameterValues (p, q);
}

/** Walks the values that a copy and a swap of two modulation slots write alike and in the same order, from the
    type to the MIDI source: `pair` takes each pair of parameters, `family` each 8 x 8 family, and `names` the
    meta knobs' names, which are no parameters, after their family. */
template <typename Pair, typename FamilyWalk, typename Names>
void walkUpToTheSequencer (ModulationSlotParams& x, ModulationSlotParams& y, Pair&& pair, FamilyWalk&& family,
                           Names&& names)
{
    pair (x.selectedModulator, y.selectedModulator);
    pair (x.power, y.power);
    family (crossModFamily);

    pair (x.metaKnob.knob, y.metaKnob.knob);
    pair (x.metaKnob.polarity, y.metaKnob.polarity);
    pair (x.metaKnob.quantize, y.metaKnob.quantize);
    pair (x.metaKnob.glide, y.metaKnob.glide);
    family (metaKnobFamily);
    names();

    pair (x.follower.attack, y.follower.attack);
    pair (x.follower.release, y.follower.release);
    pair (x.follower.threshold, y.follower.threshold);
    pair (x.follower.input, y.follower.input);

    pair (x.random.retrig, y.random.retrig);
    pair (x.random.sync, y.random.sync);
    pair (x.random.rate, y.random.rate);
    family (randomRateFamily);
    pair (x.random.glide, y.random.glide);
    pair (x.random.rhythm, y.random.rhythm);
    pair (x.random.division, y.random.division);
    pair (x.random.quantize, y.random.quantize);
    pair (x.random.range, y.random.range);
    pair (x.random.unipolar, y.random.unipolar);

    pair (x.envelope.attack, y.envelope.attack);
    pair (x.envelope.decay, y.envelope.decay);
    pair (x.envelope.sustain, y.envelope.sustain);
    pair (x.envelope.release, y.envelope.release);
    pair (x.envelope.velocitySensitivity, y.envelope.velocitySensitivity);
    pair (x.midi.source, y.midi.source);
    pair (x.midi.glide, y.midi.glide);
}

/** The oscillator's values, which a copy and a swap write alike after the sequencer. */
template <typename Pair, typename FamilyWalk>
void walkTheOscillator (ModulationSlotParams& x, ModulationSlotParams& y, Pair&& pair, FamilyWalk&& family)
{
    auto& ox = x.oscillator;
    auto& oy = y.oscillator;
    pair (ox.coarse, oy.coarse);
    family (coarseFamily);
    pair (ox.fine, oy.fine);
    pair (ox.partial, oy.partial);
    pair (ox.phase, oy.phase);
    family (phaseFamily);
    pair (ox.table, oy.table);
    pair (ox.shape, oy.shape);
    family (shapeFamily);
    pair (ox.formant, oy.formant);
    family (formantFamily);
    pair (ox.glide, oy.glide);
    pair (ox.retrigger, oy.retrigger);
    pair (ox.midi, oy.midi);
    pair (ox.send, oy.send);
    family (sendFamily);
    pair (ox.panSend, oy.panSend);
    family (panSendFamily);
}

/** The destinations with a stereo mode, in the order in which a copy or a swap writes them. */
constexpr Destination stereoDestinations[] = { Destination::inputGain, Destination::outputGain, Destination::cutoff,
                                               Destination::resonance, Destination::sliderA,    Destination::sliderB,
                                               Destination::sliderC,   Destination::sliderD,    Destination::wet };

void copyStereoModeRow (Destination destination, FilterSlotParams& from, FilterSlotParams& to)
{
    for (int k = 0; k < ParamCounts::modulationSlots; ++k)
        copyParameterValue (from.stereoMode (destination, k), to.stereoMode (destination, k));
}

void copyAmountBlock (Destination destination, FilterSlotParams& from, FilterSlotParams& to)
{
    for (int k = 0; k < ParamCounts::modulationSlots; ++k)
        for (const auto side : { Side::left, Side::right })
            copyParameterValue (from.amount (destination, k, side), to.amount (destination, k, side));
}

/** The rows of modulation slots a and b for one destination in every filter slot: everything is read first, then
    the stereo mode is written before the amounts that a change of mode may rewrite. */
void swapFilterAmountRows (Destination destination, FilterSlots& filters, int a, int b)
{
    for (auto& slot : filters)
    {
        auto* modeA = slot.stereoMode (destination, a);
        auto* modeB = slot.stereoMode (destination, b);
        auto* leftA = slot.amount (destination, a, Side::left);
        auto* leftB = slot.amount (destination, b, Side::left);
        auto* rightA = slot.amount (destination, a, Side::right);
        auto* rightB = slot.amount (destination, b, Side::right);
        const auto valueModeA = modeA->getValue(), valueModeB = modeB->getValue();
        const auto valueLeftA = leftA->getValue(), valueLeftB = leftB->getValue();
        const auto valueRightA = rightA->getValue(), valueRightB = rightB->getValue();

        writeAsGesture (*modeA, valueModeB);
        writeAsGesture (*modeB, valueModeA);
        writeAsGesture (*leftA, valueLeftB);
        writeAsGesture (*leftB, valueLeftA);
        writeAsGesture (*rightA, valueRightB);
        writeAsGesture (*rightB, valueRightA);
    }
}

/** Patterns rewrite their steps and shapes: everything is read first, then patterns, shapes and steps are written,
    so that each slot ends with the other's own steps and shape. */
void swapSequencerPatterns (ModulationSlotParams::Sequencer& qa, ModulationSlotParams::Sequencer& qb)
{
    const auto patternA = qa.pattern->getValue(), patternB = qb.pattern->getValue();
    const auto shapeA = qa.shape->getValue(), shapeB = qb.shape->getValue();
    std::array<float, ParamCounts::sequencerSteps> stepsA {}, stepsB {};
    for (size_t i = 0; i < stepsA.size(); ++i)
    {
        stepsA[i] = qa.steps[i]->getValue();
        stepsB[i] = qb.steps[i]->getValue();
    }

    writeAsGesture (*qa.pattern, patternB);
    writeAsGesture (*qb.pattern, patternA);
    writeAsGesture (*qa.shape, shapeB);
    writeAsGesture (*qb.shape, shapeA);
    for (size_t i = 0; i < stepsA.size(); ++i)
    {
        writeAsGesture (*qa.steps[i], stepsB[i]);
        writeAsGesture (*qb.steps[i], stepsA[i]);
    }
}
} // namespace

void Params::copyFilter (int source, int destination)
{
    auto& from = filter[(size_t) source];
    auto& to = filter[(size_t) destination];

    // The type first: it changes the destination's filter before its other values arrive.
    copyParameterValue (from.selectedFilter, to.selectedFilter);

    const std::pair<KorParam*, KorParam*> singles[] = {
        { from.cutoff, to.cutoff },
        { from.resonance, to.resonance },
        { from.sliderA, to.sliderA },
        { from.sliderB, to.sliderB },
        { from.sliderC, to.sliderC },
        { from.sliderD, to.sliderD },
        { from.power, to.power },
        { from.filterIn, to.filterIn },
        { from.filterOut, to.filterOut },
        { from.midSide, to.midSide },
        { from.pan, to.pan },
        { from.wet, to.wet },
        { from.phase, to.phase },
    };
    for (const auto& [s, t] : singles)
        copyParameterValue (s, t);

    // Stereo modes before amounts: a change to unlinked rewrites the right amount.
    for (const auto destinationKind : stereoDestinations)
        copyStereoModeRow (destinationKind, from, to);

    for (const auto destinationKind : stereoDestinations)
        copyAmountBlock (destinationKind, from, to);
    copyAmountBlock (Destination::pan, from, to);
}

void Params::copyModulationSlot (int source, int destination)
{
    auto& s = modSlot[(size_t) source];
    auto& t = modSlot[(size_t) destination];
    const auto copy = [] (KorParam* from, KorParam* to) { copyParameterValue (from, to); };
    const auto family = [&] (Family f) { copyModMatrixSlot (modSlot, f, source, destination); };

    walkUpToTheSequencer (s, t, copy, family, [&] { setMetaKnobName (destination, getMetaKnobName (source)); });

    // The pattern before the shape and the steps, which it rewrites.
    copy (s.sequencer.pattern, t.sequencer.pattern);
    copy (s.sequencer.rate, t.sequencer.rate);
    family (sequencerRateFamily);
    copy (s.sequencer.shape, t.sequencer.shape);
    copy (s.sequencer.sync, t.sequencer.sync);
    copy (s.sequencer.retrig, t.sequencer.retrig);
    copy (s.sequencer.unipolar, t.sequencer.unipolar);
    copy (s.sequencer.swing, t.sequencer.swing);
    copy (s.sequencer.length, t.sequencer.length);
    for (size_t i = 0; i < s.sequencer.steps.size(); ++i)
        copy (s.sequencer.steps[i], t.sequencer.steps[i]);

    walkTheOscillator (s, t, copy, family);
}

void Params::swapModulationSlots (int a, int b)
{
    auto& sa = modSlot[(size_t) a];
    auto& sb = modSlot[(size_t) b];
    const auto swap = [] (KorParam* p, KorParam* q) { swapParameterValues (p, q); };
    const auto family = [&] (Family f) { swapModMatrixSlots (modSlot, f, a, b); };

    walkUpToTheSequencer (sa, sb, swap, family,
                          [&]
                          {
                              const juce::ScopedLock sl (metaKnobNamesLock);
                              std::swap (metaKnobNames[(size_t) a], metaKnobNames[(size_t) b]);
                          });

    swapSequencerPatterns (sa.sequencer, sb.sequencer);
    swap (sa.sequencer.rate, sb.sequencer.rate);
    family (sequencerRateFamily);
    swap (sa.sequencer.sync, sb.sequencer.sync);
    swap (sa.sequencer.retrig, sb.sequencer.retrig);
    swap (sa.sequencer.unipolar, sb.sequencer.unipolar);
    swap (sa.sequencer.swing, sb.sequencer.swing);
    swap (sa.sequencer.length, sb.sequencer.length);

    walkTheOscillator (sa, sb, swap, family);

    for (const auto destination : stereoDestinations)
        swapFilterAmountRows (destination, filter, a, b);

    for (auto& slot : filter)
    {
        swap (slot.amount (Destination::pan, a, Side::left), slot.amount (Destination::pan, b, Side::left));
        swap (slot.amount (Destination::pan, a, Side::right), slot.amount (Destination::pan, b, Side::right));
    }
}
