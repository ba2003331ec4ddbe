/*
 * Computes the output of each modulation slot sample by sample and mixes the oscillators' audio
 * into a stereo send. `bindParameters` ties the modulators to their settings, `prepare` sets rates
 * and ramp lengths, and `beginBlock` turns the controls into smoother targets. `process` then
 * takes each slot's raw value, multiplies in the cross-modulation and uses the result to move the
 * slots' own settings, which act one sample later. Outputs and slot kinds are kept in the arrays
 * behind `wiring`, while the note and controller callbacks leave their state in `midi` for the
 * modulators to read.
 */
#include "dsp/engine/modulation/ModulationSlotsX4.h"

#include "core/params/Params.h"
#include "dsp/blocks/oversampling/StereoDouble.h"
#include "dsp/engine/ModulationAmount.h"

#include <algorithm>
#include <cmath>

namespace
{
/** MIDI note 76 in equal temperament, the pitch of an oscillator at rest. */
constexpr double note76Hz = 659.2551138257398;
/** A cross-modulation source that moves every pair of slots. */
constexpr unsigned allPairs = (1u << (ModulationSlotsX4::slotCount / 2)) - 1u;
} // namespace

ModulationSlotsX4::ModulationSlotsX4 (Params& p) : params (p)
{
    // Until `setWiring` is called the pointers lead to members of this object, so reads and writes
    // through `wiring` always have a target.
    wiring.outputs = unwiredOutputs.data();
    wiring.flags = unwiredFlags.data();
    wiring.sendLeft = wiring.sendRight = &unwiredSend;
    wiring.audio = { &unwiredSilence, &unwiredSilence, &unwiredSilence,
                     &unwiredSilence, &unwiredSilence, &unwiredSilence };
    unwiredFlags.fill ((int) ModulatorKind::off);

    // `process` calls `active` without a null check, so a slot that is off needs an object too.
    for (auto& slot : slots)
        slot.active = &silence;

    // From here on the tracker's note and controller events arrive in the callbacks at the end of
    // the class.
    params.noteTracker->addListener (this);
}

ModulationSlotsX4::~ModulationSlotsX4()
{
    // The tracker must still exist at this point, so it has to outlive this object.
    params.noteTracker->removeListener (this);
}

void ModulationSlotsX4::setWiring (const Wiring& newWiring) noexcept
{
    // Call this before `bindParameters`, which passes `wiring.audio` on to the modulators and
    // writes the first outputs and flags through the new pointers.
    wiring = newWiring;
}

double ModulationSlotsX4::referenceFrequency() const noexcept
{
    // Follows the current tuning, unlike the constant `note76Hz`, which stays at equal
    // temperament.
    return params.noteTracker->frequencyOf (76);
}

//==============================================================================
void ModulationSlotsX4::bindParameters()
{
    const auto& timing = params.timing;

    for (int s = 0; s < slotCount; ++s)
    {
        auto& slot = slots[(size_t) s];
        const auto& settings = params.modSlot[(size_t) s];
        auto& live = params.modulationLive[(size_t) s];

        // `knobValue` and `knobModulation` are written by step 3 of `process`; binding them here
        // is what links a slot's modulated settings back to its modulator.
        slot.metaKnob.bind ({ settings.metaKnob.quantize, settings.metaKnob.glide }, slot.knobValue,
                            slot.knobModulation, live.metaKnobOutput);

        const auto& follower = settings.follower;
        slot.follower.bind ({ follower.threshold, follower.input, follower.attack, follower.release }, wiring.audio);
        slot.follower.meter.setTargets (&live.follower.level, &live.follower.clipped);

        const auto& envelope = settings.envelope;
        slot.envelope.bind (
            { envelope.attack, envelope.decay, envelope.sustain, envelope.release, envelope.velocitySensitivity },
            midi);

        slot.midiCv.bind ({ settings.midi.source, settings.midi.glide }, midi, wiring.audio);

        const auto& sequencer = settings.sequencer;
        slot.sequencer.bind ({ sequencer.length, sequencer.rate, sequencer.shape, sequencer.unipolar, sequencer.swing,
                               sequencer.sync, sequencer.retrig },
                             live.sequencerSteps.data(), slot.rateModulation, timing.wholeNotePhaseIncrement);

        const auto& random = settings.random;
        slot.random.bind ({ random.glide, random.rhythm, random.division, random.quantize, random.range,
                            random.unipolar, random.sync, random.retrig },
                          slot.effectiveRandomRate, live.randomStepCount, timing.wholeNotePhaseIncrement);

        const auto& oscillator = settings.oscillator;
        // The oscillator gets the addresses of pitch offset, shape and phase shift, so `process`
        // only has to write these fields for the next sample to use them.
        slot.oscillator.bind ({ oscillator.fine, oscillator.partial, oscillator.table, oscillator.glide,
                                oscillator.midi, oscillator.retrigger },
                              { &slot.pitchOffset, &slot.shapePosition, &slot.phaseShift }, midi);
    }

    // Slots that select the pitch detector share a single one, with a single meter, so it is bound
    // once outside the loop.
    pitchDetectorMeter.setTargets (&params.pitchDetectorLive.meter.level, &params.pitchDetectorLive.meter.clipped);
    pitchDetector.bind ({ params.pitchDetector.input, params.pitchDetector.glide }, wiring.audio,
                        params.pitchDetectorLive.detectedFrequency, pitchDetectorMeter);
    pitchDetector.requestRange (1);
    // Applied at once, because `beginBlock` applies a requested range only while some slot uses
    // the detector.
    pitchDetector.applyRequestedRange();

    // A second pass, since `updateSlotType` may already work with the phase of a sequencer or
    // random generator, which must be bound by then.
    for (int s = 0; s < slotCount; ++s)
    {
        slots[(size_t) s].oscillator.setReferenceFrequency (note76Hz);
        wiring.outputs[s] = 0.0;
        // With the flag at off, `updateSlotType` sees a change for each slot that is switched on.
        // An old flag equal to the wanted kind would make it return early and leave `active` at
        // silence.
        wiring.flags[s] = (int) ModulatorKind::off;
        slots[(size_t) s].active = &silence;
        updateSlotType (s);
    }
    // Matches neither voice mode, so the next `beginBlock` passes the current mode to the tracker.
    lastVoiceMode = -1;
}

void ModulationSlotsX4::prepare (double newSampleRate)
{
    // Ramps last 50 ms: 2400 steps at 48000 Hz.
    const auto rampLength = (int) (0.05 * newSampleRate);
    // At least 1, because the meter's update rate is divided by it below.
    const auto maxBlockSize = std::max (1, params.timing.maxBlockSize.load (std::memory_order_relaxed));
    const auto* tables = &wavetables.waitUntilBuilt();

    for (auto& slot : slots)
    {
        for (auto& bank : slot.banks)
        {
            for (auto& amount : bank.amounts)
            {
                amount.setLength (rampLength);
                // After a change of rate the values stand at their targets at once, instead of
                // finishing a ramp whose length belonged to the old rate.
                amount.jumpToTarget();
            }
            // The jump ended any ramps, so the bank's `ramping` flag and its list of resting
            // amounts have to be found again.
            bank.refresh();
        }

        for (auto* base :
             { &slot.knob, &slot.randomRateBase, &slot.coarse, &slot.phase, &slot.shape, &slot.send, &slot.panSend })
        {
            base->setLength (rampLength);
            base->jumpToTarget();
        }
    }

    sampleRate = newSampleRate;
    pitchInput = {};
    // The same floor that `process` uses for a detector output of 0, about -29.9 octaves.
    pitchOctaves = std::log2 (1.0e-9);
    midi.adsrTimeScale = 5.0;
    pitchDetector.prepare (newSampleRate);
    // The meter counts blocks, not samples: 48000 Hz with blocks of 512 gives 93.75 updates a
    // second.
    pitchDetectorMeter.setUpdateRate (newSampleRate / maxBlockSize);

    for (auto& slot : slots)
    {
        slot.metaKnob.prepare (newSampleRate);
        slot.follower.prepare (newSampleRate, maxBlockSize);
        slot.envelope.prepare (newSampleRate);
        slot.midiCv.prepare (newSampleRate);
        slot.sequencer.prepare (newSampleRate);
        slot.random.prepare (newSampleRate);
        slot.oscillator.prepare (newSampleRate, tables);
    }
}

//==============================================================================
void ModulationSlotsX4::retargetBank (int s, BankIndex index)
{
    // Reads one bank of amounts from the parameters into its smoothers, then finds out whether the
    // bank does anything and which of its amounts rest. It covers ramps and resting values alike,
    // so `sumOfBank` and the cross-modulation can skip idle banks.
    const auto& settings = params.modSlot[(size_t) s];
    auto& bank = slots[(size_t) s].banks[(size_t) index];

    const ModulationSlotParams::PerSlot* amounts = nullptr;
    auto scale = 1.0;
    switch (index)
    {
        case crossModulation: amounts = &settings.crossMod; break;
        case metaKnobBank: amounts = &settings.metaKnob.mod; break;
        case sequencerRate: amounts = &settings.sequencer.rateMod; break;
        case randomRate: amounts = &settings.random.rateMod; break;
        case oscillatorPitch:
            amounts = &settings.oscillator.coarseMod;
            // Pitch offsets are limited to -2 to 2, so a full amount of 1 has to reach 2.
            scale = 2.0;
            break;
        case oscillatorPhase: amounts = &settings.oscillator.phaseMod; break;
        case oscillatorShape: amounts = &settings.oscillator.shapeMod; break;
        case oscillatorSend: amounts = &settings.oscillator.sendMod; break;
        case oscillatorPan: amounts = &settings.oscillator.panSendMod; break;
        // Not a bank but the end of the enumeration; leaving here also ensures that `amounts` is
        // set when it is dereferenced below.
        case bankCount: return;
    }

    // The matrix holds copies of the resting amounts, so it must be rebuilt after new targets. As
    // `beginBlock` comes through here for each slot, that happens at least once per block.
    if (index == crossModulation)
        cross.stale = true;

    bank.active = false;
    for (int k = 0; k < slotCount; ++k)
    {
        const auto* amount = (*amounts)[(size_t) k];
        if (amount == nullptr) // a slot does not cross-modulate itself
            continue;

        // The matrix uses its amounts as they stand; the own-parameter amounts act through the curve.
        const auto plain = amount->plain();
        auto& smoother = bank.amounts[(size_t) k];
        // An amount of 0.1 becomes 16 x 0.001 = 0.016 through the curve, and 0.032 for the pitch;
        // in the matrix it stays 0.1.
        smoother.setTarget (index == crossModulation ? plain : scale * modulationAmountCurve (plain));
        // The target alone is not enough: an amount on its way to 0 must keep the bank active
        // until its ramp has run out, or the modulation would stop with a step.
        bank.active =
            bank.active || smoother.getTarget() != 0.0 || smoother.isRamping() || smoother.getCurrent() != 0.0;
    }
    bank.refresh();
}

void ModulationSlotsX4::Bank::refresh() noexcept
{
    // A bank is either ramping or resting as a whole: one moving amount is enough to leave the
    // list empty, so callers must check `ramping` before they rely on `liveCount`.
    ramping = std::any_of (amounts.begin(), amounts.end(), [] (const LinearSmoother& a) { return a.isRamping(); });
    liveCount = 0;
    if (ramping)
        return;

    // At rest, `next` returns the target.
    for (int k = 0; k < slotCount; ++k)
        if (const auto target = amounts[(size_t) k].getTarget(); target != 0.0)
        {
            // Amounts of 0 are left out: 0, 0.5, 0, -0.2 and zeros after them give the slots 1 and
            // 3 with the values 0.5 and -0.2, and a count of 2.
            live[(size_t) liveCount] = k;
            resting[(size_t) liveCount] = target;
            ++liveCount;
        }
}

void ModulationSlotsX4::rebuildCrossModulation() noexcept
{
    // Gathers the resting cross-modulation amounts of the slots into one matrix. Rows are sources
    // and columns are the slots they move, so that the amounts of two neighbouring slots lie side
    // by side and load as one register.
    cross.stale = false;
    for (auto* matrix : { &cross.amount, &cross.magnitude })
        for (auto& row : *matrix)
            row.fill (0.0);

    for (int j = 0; j < slotCount; ++j)
    {
        const auto& bank = slots[(size_t) j].banks[crossModulation];
        // Ramping banks stay out, because `process` applies them separately; in the matrix as well
        // they would count twice.
        if (kindOf (j) == ModulatorKind::off || ! bank.active || bank.ramping)
            continue;

        for (int i = 0; i < bank.liveCount; ++i)
        {
            const auto k = bank.live[(size_t) i];
            // A source that is off must leave the others alone. With a value of 0 in the formula
            // it would scale them by 1 - |a| instead.
            if (k == j || kindOf (k) == ModulatorKind::off)
                continue;
            cross.amount[(size_t) k][(size_t) j] = bank.resting[(size_t) i];
            // Kept beside the amount so that the factor a v + 1 - |a| needs no absolute value per
            // sample.
            cross.magnitude[(size_t) k][(size_t) j] = std::abs (bank.resting[(size_t) i]);
        }
    }

    // The sources with a live amount, in slot order, and for each the pairs of slots that it moves.
    cross.sourceCount = 0;
    for (int k = 0; k < slotCount; ++k)
    {
        auto pairs = 0u;
        // One bit for each pair of slots: a source that moves slots 2 and 5 sets bits 1 and 2, a
        // mask of 6.
        for (int j = 0; j < slotCount; ++j)
            if (cross.amount[(size_t) k][(size_t) j] != 0.0)
                pairs |= 1u << (j / 2);
        if (pairs != 0)
            cross.sources[(size_t) cross.sourceCount++] = { k, pairs };
    }
}

void ModulationSlotsX4::retargetOwnAmounts (int s)
{
    // Relies on the order of the enumeration: the banks from `metaKnobBank` up to `bankCount` are
    // the slot's own. The cross-modulation bank is retargeted separately by the callers.
    for (int b = metaKnobBank; b < bankCount; ++b)
        retargetBank (s, (BankIndex) b);

    auto& slot = slots[(size_t) s];
    const auto& oscillator = params.modSlot[(size_t) s].oscillator;
    // These targets are set whatever the slot's kind is, but the smoothers advance only while
    // `process` runs that kind. The knob of the meta knob is not among them, since `process` sets
    // its target at each sample.
    slot.randomRateBase.setTarget (params.modSlot[(size_t) s].random.rate->plain());
    slot.coarse.setTarget (oscillator.coarse->plain());
    slot.phase.setTarget (oscillator.phase->plain());
    slot.shape.setTarget (oscillator.shape->plain());
    slot.send.setTarget (oscillator.send->plain());
    slot.panSend.setTarget (oscillator.panSend->plain());
}

double ModulationSlotsX4::cyclesAtSongPosition (double increment) const noexcept
{
    // Counts the cycles since the start of the song for a phase that spans 2, from -1 to 1.
    // Position 1.5, 48000 samples per two beats and an increment of 0.00003125 give 2.25 cycles.
    const auto& timing = params.timing;
    return timing.wholeNotePosition.load (std::memory_order_relaxed) * increment
           * timing.samplesPerTwoBeats.load (std::memory_order_relaxed);
}

void ModulationSlotsX4::lockToSongPosition (int s, ModulatorKind kind, bool softly)
{
    // Meant for the two kinds with a lockable phase: a kind other than the sequencer is taken as
    // the random generator.
    auto& phase = kind == ModulatorKind::sequencer ? slots[(size_t) s].sequencer.phase : slots[(size_t) s].random.phase;
    const auto x = cyclesAtSongPosition (phase.increment());
    // The fraction of the cycle, spread over -1 to 1: 2.25 cycles leave 0.25, which becomes -0.5.
    const auto target = 2.0 * (x - std::floor (x)) - 1.0;
    // The soft way hands the target to `follow` while the song simply plays on; the hard way sets
    // the phase outright after a start, a jump or a change of the slot's kind.
    if (softly)
        phase.follow (target);
    else
        phase.setPhase (wrapPhase (target));
}

void ModulationSlotsX4::beginBlock()
{
    const auto& timing = params.timing;
    const auto playing = timing.isPlaying.load (std::memory_order_relaxed);
    // Starting the transport and jumping within the song are treated alike: in both cases the old
    // phase says nothing about the new position.
    const auto relocated =
        timing.playStarted.load (std::memory_order_relaxed) || timing.positionJumped.load (std::memory_order_relaxed);

    // " Voice Retrig": 1 "Legato", 0 "Always".
    if (const auto mode = (int) std::lround (params.global.voiceRetrig->plain()); mode != lastVoiceMode)
    {
        // Remembered so that the tracker's mode is set only when the parameter has changed; a
        // rounded value other than 1 counts as "Always".
        lastVoiceMode = mode;
        params.noteTracker->setMode (mode == 1 ? MidiNoteTracker::RetriggerMode::legato
                                               : MidiNoteTracker::RetriggerMode::always);
    }

    // Tempo lock of the sequencers, then of the random generators, whose retrigger is off.
    for (int s = slotCount - 1; s >= 0; --s)
        if (kindOf (s) == ModulatorKind::sequencer && params.modSlot[(size_t) s].sequencer.retrig->plain() <= 0.5
            && playing)
            lockToSongPosition (s, ModulatorKind::sequencer, ! relocated);

    // Comes after the lock, so the display gets the phase that the block starts with.
    for (int s = 0; s < slotCount; ++s)
        if (kindOf (s) == ModulatorKind::sequencer)
            params.modulationLive[(size_t) s].sequencerPosition.store (
                (float) slots[(size_t) s].sequencer.phase.phase(), std::memory_order_relaxed);

    for (int s = slotCount - 1; s >= 0; --s)
        if (kindOf (s) == ModulatorKind::random && params.modSlot[(size_t) s].random.retrig->plain() <= 0.5 && playing)
            lockToSongPosition (s, ModulatorKind::random, ! relocated);

    for (int s = 0; s < slotCount; ++s)
    {
        // Done for slots that are off too, so their amounts are up to date when they are switched
        // on.
        retargetBank (s, crossModulation);
        retargetOwnAmounts (s);
    }

    auto pitchDetectorDone = false;
    // The ranges are divided by 1200, the cents in an octave: a range of 200 becomes about 0.167
    // octaves.
    const auto wheelUp = params.global.wheelUp->plain() / 1200.0;
    const auto wheelDown = params.global.wheelDown->plain() / 1200.0;

    for (int s = 0; s < slotCount; ++s)
    {
        auto& slot = slots[(size_t) s];
        switch (kindOf (s))
        {
            // The peak starts anew with each block; `publishDisplayValues` later runs the meter on
            // what the block collected.
            case ModulatorKind::follower: slot.follower.meter.blockPeak = 0.0; break;
            case ModulatorKind::midiCv: slot.midiCv.setWheelRanges (wheelUp, wheelDown); break;
            case ModulatorKind::oscillator:
                // Oscillators are set to the song position only after a start or a jump. In
                // between they run freely, without the soft lock of the sequencers.
                if (relocated)
                {
                    // The song lock counts an eighth of the oscillator's cycles.
                    const auto x = cyclesAtSongPosition (slot.oscillator.incrementInUse());
                    // The oscillator's phase runs from 0 to 1, so the fraction is used as it is,
                    // not spread over -1 to 1.
                    slot.oscillator.setPhase (x - std::floor (x));
                }
                slot.oscillator.setWheelRanges (wheelUp, wheelDown);
                break;
            case ModulatorKind::pitchDetector:
                // The first slot that uses the shared detector does this work; further ones would
                // only repeat it.
                if (! pitchDetectorDone)
                {
                    pitchDetectorDone = true;
                    pitchDetectorMeter.blockPeak = 0.0;
                    pitchDetector.applyRequestedRange();
                    publishNearestNote();
                }
                break;
            case ModulatorKind::off:
            case ModulatorKind::metaKnob:
            case ModulatorKind::envelope:
            case ModulatorKind::sequencer:
            case ModulatorKind::random: break;
        }
    }
}

void ModulationSlotsX4::publishNearestNote()
{
    // Searches the notes one by one, because their frequencies come from the current tuning and
    // need not follow a formula. The distance is measured in Hz, and of two equally distant notes
    // the lower number wins.
    auto& live = params.pitchDetectorLive;
    const auto detected = live.detectedFrequency.load (std::memory_order_relaxed);

    auto nearest = 60;
    auto bestDistance = 100000.0f;
    for (int note = 0; note < 128; ++note)
    {
        const auto distance = std::abs ((float) params.noteTracker->frequencyOf (note) - detected);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            nearest = note;
        }
    }

    const auto nearestHz = params.noteTracker->frequencyOf (nearest);
    live.nearestNote.store (nearest, std::memory_order_relaxed);
    // The offset in cents, cut towards zero: 445 Hz against 440 Hz is 19.56 cents and is stored as
    // 19. A detected frequency of 0 has no logarithm and gives 0.
    live.nearestNoteCents.store (detected > 0.0f ? (int) (1200.0 * std::log (detected / nearestHz) / std::log (2.0))
                                                 : 0,
                                 std::memory_order_relaxed);
}

void ModulationSlotsX4::updateSlotType (int s)
{
    // A slot whose power is off counts as the kind `off`, whichever modulator it has selected.
    const auto& settings = params.modSlot[(size_t) s];
    const auto kind = settings.power->plain() > 0.5 ? (int) std::lround (settings.selectedModulator->plain())
                                                    : (int) ModulatorKind::off;
    // An unchanged kind must end here: going on would reset a running oscillator and set the phase
    // of a sequencer or random generator hard.
    if (kind == wiring.flags[s])
        return;
    wiring.flags[s] = kind;
    // The matrix leaves out slots that are off, so switching a slot on or off changes its rows and
    // columns.
    cross.stale = true;

    retargetBank (s, crossModulation);

    auto& slot = slots[(size_t) s];
    const auto playing = params.timing.isPlaying.load (std::memory_order_relaxed);

    switch ((ModulatorKind) kind)
    {
        case ModulatorKind::metaKnob:
            // Only the pointer changes. The slot owns its modulators and keeps them when another
            // is chosen, so a change of kind creates nothing.
            slot.active = &slot.metaKnob;
            retargetBank (s, metaKnobBank);
            break;
        case ModulatorKind::follower: slot.active = &slot.follower; break;
        case ModulatorKind::envelope: slot.active = &slot.envelope; break;
        case ModulatorKind::midiCv: slot.active = &slot.midiCv; break;
        case ModulatorKind::sequencer:
            slot.active = &slot.sequencer;
            retargetBank (s, sequencerRate);
            // Locked hard, as the slot was not running this sequencer before and has no phase
            // worth approaching gradually.
            if (playing)
                lockToSongPosition (s, ModulatorKind::sequencer, false);
            break;
        case ModulatorKind::random:
            slot.active = &slot.random;
            retargetBank (s, randomRate);
            // Taken now so that the rate heads for its current setting from the first sample, not
            // from the next block start.
            slot.randomRateBase.setTarget (settings.random.rate->plain());
            if (playing)
                lockToSongPosition (s, ModulatorKind::random, false);
            break;
        case ModulatorKind::oscillator:
        {
            slot.active = &slot.oscillator;
            // The reset comes before the phase is set from the song position below; the other way
            // round it could undo that phase.
            slot.oscillator.reset();
            for (auto bank : { oscillatorPitch, oscillatorPhase, oscillatorShape, oscillatorSend, oscillatorPan })
                retargetBank (s, bank);
            const auto& oscillator = settings.oscillator;
            slot.coarse.setTarget (oscillator.coarse->plain());
            slot.phase.setTarget (oscillator.phase->plain());
            slot.shape.setTarget (oscillator.shape->plain());
            slot.send.setTarget (oscillator.send->plain());
            slot.panSend.setTarget (oscillator.panSend->plain());
            if (playing)
            {
                const auto x = cyclesAtSongPosition (slot.oscillator.incrementInUse());
                slot.oscillator.setPhase (x - std::floor (x));
            }
            break;
        }
        case ModulatorKind::pitchDetector: slot.active = &pitchDetector; break;
        case ModulatorKind::off:
        // A number outside the known kinds also falls silent, so `active` stays valid.
        default: slot.active = &silence; break;
    }
}

//==============================================================================
double ModulationSlotsX4::sumOfBank (Slot& slot, BankIndex index)
{
    // Sums amount times output over the slots for one setting, using the outputs as they stand in
    // `wiring`, which in step 3 of `process` are the cross-modulated ones. Resting amounts of 0.5
    // and -0.2 with outputs of 0.8 and 0.5 give 0.4 - 0.1 = 0.3.
    auto& bank = slot.banks[(size_t) index];
    if (! bank.active)
        return 0.0;

    // The outputs are finite, so a term with an amount of 0 is a zero, which leaves the sum as it is.
    auto sum = 0.0;
    if (! bank.ramping)
    {
        for (int i = 0; i < bank.liveCount; ++i)
            sum += bank.resting[(size_t) i] * wiring.outputs[bank.live[(size_t) i]];
        return sum;
    }

    // While the bank ramps, each smoother has to advance once per call, whatever the output it is
    // multiplied by, so the loop runs over all slots.
    for (int k = 0; k < slotCount; ++k)
        sum += bank.amounts[(size_t) k].next() * wiring.outputs[k];
    // Notices the end of the last ramp, after which the short path above takes over.
    bank.refresh();
    return sum;
}

double ModulationSlotsX4::process()
{
    // 1. Every slot's own value; the pitch detector runs once however many slots use it.
    auto pitchDetectorDone = false;
    auto pitchValue = 0.0;
    for (int s = 0; s < slotCount; ++s)
    {
        if (kindOf (s) == ModulatorKind::pitchDetector)
        {
            if (! pitchDetectorDone)
            {
                pitchDetectorDone = true;
                const auto normalised = pitchDetector.process();
                // Stored for the display at each sample: the gate is open while the best
                // correlation exceeds 0.5.
                params.pitchDetectorLive.gate.store (pitchDetector.detector().bestCorrelation() > 0.5,
                                                     std::memory_order_relaxed);
                // Octaves from note 76; a glide that starts from 0 reads as very low, not as -inf. The detector
                // holds its output between detections, so the value is worked out only when its inputs move.
                const auto reference = referenceFrequency();
                // The reference is compared too, because a change of tuning moves the result even
                // when the detector holds its output.
                if (normalised != pitchInput.normalised || reference != pitchInput.reference)
                {
                    pitchInput = { normalised, reference };
                    // A normalised value of 1 is half the sample rate: at 48000 Hz, 0.055 is 1320
                    // Hz, which is about 1 octave above note 76.
                    pitchOctaves = std::log2 (std::max (normalised * sampleRate * 0.5 / reference, 1.0e-9));
                }
                pitchValue = pitchOctaves;
            }
            values[(size_t) s] = pitchValue;
        }
        else
        {
            values[(size_t) s] = slots[(size_t) s].active->process();
        }
        wiring.outputs[s] = values[(size_t) s];
    }

    // 2. Cross-modulation, from the values before it, so that the order of the slots does not matter. Each slot's
    //    output is multiplied by a factor a v + 1 - |a| for every other slot that is on, in slot order. A factor
    //    with an amount of 0 is exactly 1 (the values are finite), so the resting amounts run as one matrix,
    //    two slots to a register; an amount on its way to a new target advances sample by sample.
    if (cross.stale)
        rebuildCrossModulation();

    // The pairs stay in registers, formed from the values as they were written, one at a time.
    StereoDouble pair[slotCount / 2];
    for (int p = 0; p < slotCount / 2; ++p)
        pair[p] = StereoDouble::of (values[(size_t) (2 * p)], values[(size_t) (2 * p + 1)]);

    for (int i = 0; i < cross.sourceCount; ++i)
    {
        // Only the sources and pairs with a live amount: every other factor is 1.
        const auto [k, pairs] = cross.sources[(size_t) i];
        // The source acts with its raw value from step 1, not with its output as already changed
        // by other sources.
        const auto v = StereoDouble::both (values[(size_t) k]);
        const auto one = StereoDouble::both (1.0);
        const auto multiply = [&] (int p)
        {
            // With an amount of 0.5 and a value of 0.2 the factor is 0.1 + 1 - 0.5 = 0.6; an
            // amount of 1 multiplies by the value itself, an amount of 0 by 1.
            const auto a = StereoDouble::load (&cross.amount[(size_t) k][(size_t) (2 * p)]);
            const auto magnitude = StereoDouble::load (&cross.magnitude[(size_t) k][(size_t) (2 * p)]);
            pair[p] = pair[p] * (a * v + one - magnitude);
        };
        // Skips the test of each bit when all pairs are moved; the result is the same as in the
        // other branch.
        if (pairs == allPairs)
        {
            for (int p = 0; p < slotCount / 2; ++p)
                multiply (p);
        }
        else
        {
            for (int p = 0; p < slotCount / 2; ++p)
                if ((pairs & (1u << p)) != 0)
                    multiply (p);
        }
    }

    // Aligned to 16 bytes, the size of the two doubles that each pair stores.
    alignas (16) double out[slotCount];
    for (int p = 0; p < slotCount / 2; ++p)
        pair[p].store (out + 2 * p);

    for (int j = 0; j < slotCount; ++j)
    {
        auto& bank = slots[(size_t) j].banks[crossModulation];
        // Only banks that the matrix left out. Their columns there are 0, so `out[j]` is still the
        // slot's raw value and receives all its factors here.
        if (kindOf (j) == ModulatorKind::off || ! bank.active || ! bank.ramping)
            continue;

        for (int k = 0; k < slotCount; ++k)
        {
            if (k == j)
                continue;
            // Advanced before the source's kind is checked: a ramp belonging to a source that is
            // off must run out too, or the bank would never come to rest.
            const auto a = bank.amounts[(size_t) k].next();
            if (kindOf (k) != ModulatorKind::off)
                out[j] *= a * values[(size_t) k] + 1.0 - std::abs (a);
        }
        bank.refresh();
        // Once its ramps have ended, the bank belongs in the matrix, which is rebuilt at the start
        // of step 2 of the next sample.
        cross.stale = cross.stale || ! bank.ramping;
    }
    std::copy_n (out, slotCount, wiring.outputs);

    // 3. Each slot's own settings, moved by the cross-modulated outputs; read at the next sample.
    for (int s = 0; s < slotCount; ++s)
    {
        auto& slot = slots[(size_t) s];
        switch (kindOf (s))
        {
            case ModulatorKind::metaKnob:
                // Read at each sample, so the knob reacts within a block, while the other base
                // settings get their targets at the block start.
                slot.knob.setTarget (params.modSlot[(size_t) s].metaKnob.knob->plain());
                slot.knobValue = slot.knob.next();
                slot.knobModulation = sumOfBank (slot, metaKnobBank);
                break;
            case ModulatorKind::sequencer: slot.rateModulation = sumOfBank (slot, sequencerRate); break;
            case ModulatorKind::random:
                // Limited after base and modulation are added, so a strong modulation holds the
                // rate at the end of its range.
                slot.effectiveRandomRate =
                    std::clamp (slot.randomRateBase.next() + sumOfBank (slot, randomRate), 0.0, 1.0);
                break;
            case ModulatorKind::oscillator:
                // The division is repeated only when the smoothed value moves. A coarse setting of
                // 12 gives an offset of 0.2, and the limit of 2 below corresponds to 120.
                if (const auto coarse = slot.coarse.next(); coarse != slot.coarseInUse.semitones)
                    slot.coarseInUse = { coarse, coarse / 60.0 };
                slot.pitchOffset = std::clamp (slot.coarseInUse.offset + sumOfBank (slot, oscillatorPitch), -2.0, 2.0);
                slot.sendLevel = std::clamp (slot.send.next() + sumOfBank (slot, oscillatorSend), 0.0, 1.0);
                // The pan range from -1 to 1 is twice as wide as the 0 to 1 of send, phase and
                // shape, hence the doubled modulation.
                slot.pan = std::clamp (slot.panSend.next() + 2.0 * sumOfBank (slot, oscillatorPan), -1.0, 1.0);
                slot.phaseShift = std::clamp (slot.phase.next() + sumOfBank (slot, oscillatorPhase), 0.0, 1.0);
                slot.shapePosition = std::clamp (slot.shape.next() + sumOfBank (slot, oscillatorShape), 0.0, 1.0);
                break;
            case ModulatorKind::off:
            case ModulatorKind::follower:
            case ModulatorKind::envelope:
            case ModulatorKind::midiCv:
            case ModulatorKind::pitchDetector: break;
        }
    }

    // 4. The oscillators' audio, panned: the centre sends fully to both sides.
    auto left = 0.0, right = 0.0;
    // The sums start at 0 for each sample, so the sends receive silence when no slot is an
    // oscillator.
    for (int s = 0; s < slotCount; ++s)
    {
        if (kindOf (s) != ModulatorKind::oscillator)
            continue;
        const auto& slot = slots[(size_t) s];
        const auto level = slot.sendLevel * wiring.outputs[s];
        // Only the side turned away from gets quieter: a pan of 0.5 sends 0.5 to the left and 1 to
        // the right, a pan of -1 sends 1 and 0.
        left += level * std::min (1.0 - slot.pan, 1.0);
        right += level * std::min (1.0 + slot.pan, 1.0);
    }
    *wiring.sendLeft = left;
    *wiring.sendRight = right;
    // The return value carries nothing; results leave through `wiring`.
    return 0.0;
}

void ModulationSlotsX4::publishDisplayValues()
{
    auto pitchDetectorShown = false;
    for (int s = 0; s < slotCount; ++s)
    {
        // The shared meter must advance only once per call, however many slots use the detector,
        // or its timing would depend on their number.
        if (kindOf (s) == ModulatorKind::pitchDetector && ! pitchDetectorShown)
        {
            pitchDetectorShown = true;
            pitchDetectorMeter.process();
        }
        else if (kindOf (s) == ModulatorKind::follower)
        {
            slots[(size_t) s].follower.meter.process();
        }
    }
}

//==============================================================================
void ModulationSlotsX4::noteOn (int, int note, double velocity)
{
    midi.gate = 1.0;
    // The pitch in tenths of an octave from note 76 under the current tuning: in equal temperament
    // note 88 gives 0.1 and note 64 gives -0.1.
    midi.noteValue = std::log2 (params.noteTracker->frequencyOf (note) / referenceFrequency()) / 10.0;
    midi.velocity = velocity;

    const auto alwaysRetrigger = params.global.voiceRetrig->plain() == 0.0;
    // Runs over all slots without looking at their kind, so the settings of a modulator that is
    // not selected count as well.
    for (int s = 0; s < slotCount; ++s)
    {
        auto& slot = slots[(size_t) s];
        const auto& settings = params.modSlot[(size_t) s];
        if (settings.sequencer.retrig->plain() == 1.0)
            slot.sequencer.restart();
        if (settings.random.retrig->plain() == 1.0)
            slot.random.restart();
        // Outside the "Always" mode the envelopes are not restarted here and have only the gate in
        // `midi` to go by.
        if (alwaysRetrigger)
            slot.envelope.restart();
    }
}

void ModulationSlotsX4::noteOff (int)
{
    // Only the gate closes. Note value and velocity keep their last state, so whatever reads them
    // during a release does not jump.
    midi.gate = 0.0;
}

void ModulationSlotsX4::notesReset()
{
    midi.gate = 0.0;
}

void ModulationSlotsX4::pitchWheelMoved (int value)
{
    // The factor is 1/8192: a wheel value of 0 gives -1, the centre 8192 gives 0 and the maximum
    // 16383 just under 1.
    midi.pitchWheel = value * 0.0001220703125 - 1.0;
}

void ModulationSlotsX4::modWheelMoved (int value)
{
    // Maps 0 to 127 onto 0 to 1, so 64 lies slightly above the middle, at about 0.504.
    midi.modWheel = value / 127.0;
}

void ModulationSlotsX4::aftertouchChanged (int, int value)
{
    // The note number is ignored: pressure on single notes and channel pressure share one value,
    // and the latest message wins.
    midi.pressure = value / 127.0;
}

void ModulationSlotsX4::channelPressureChanged (int value)
{
    midi.pressure = value / 127.0;
}
