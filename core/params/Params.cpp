/*
 * Creates the program's parameters, sorts them into named groups and hands the groups to the audio
 * processor, which owns them from then on. `createParameters` keeps plain pointers by filter slot,
 * modulation slot and destination, then reads the processor's flat list back into `hostOrder` and
 * `byId`. The order of the groups and of the `add` calls within a group decides the host index.
 * Parameters that refer to others take pointers to them, so those must be created first. Undo
 * registration comes last, since it needs the finished host order.
 */
#include "core/params/Params.h"

#include "core/params/KorParamUndo.h"
#include "dsp/catalogue/FilterCatalogue.h"

// The catalogue exists before any parameter does, because `createParameters` passes it to the
// filter choice and to the cutoff amounts.
Params::Params() : filterCatalogue (std::make_unique<FilterCatalogue>()) {}

// Defined here, where `FilterCatalogue` is a complete type, as `unique_ptr` needs in order to
// destroy it.
Params::~Params() = default;

juce::String Params::getMetaKnobName (int knob) const
{
    // The lock covers the copy into the return value, so a caller never sees a name that
    // `setMetaKnobName` is halfway through replacing. The knob counts from 0 and is not
    // range-checked.
    const juce::ScopedLock sl (metaKnobNamesLock);
    return metaKnobNames[(size_t) knob];
}

void Params::setMetaKnobName (int knob, const juce::String& name)
{
    const juce::ScopedLock sl (metaKnobNamesLock);
    metaKnobNames[(size_t) knob] = name;
}

KorParam* Params::findById (const juce::String& parameterId) const
{
    // The map is filled at the end of `createParameters`; until then, and for an unknown ID, the
    // result is null. IDs must match exactly, including their double spaces.
    const auto found = byId.find (parameterId);
    return found == byId.end() ? nullptr : found->second;
}

//==============================================================================
namespace
{
using Group = juce::AudioProcessorParameterGroup;

/** The words from which a filter destination's amount and stereo-mode IDs, names and labels are built. */
struct DestinationWords
{
    // Picks the parameter type in `createParameters` and serves as the first index into a slot's
    // `amounts` and `stereoModes`.
    Destination destination;
    const char* amountId;    ///< "F1  <amountId> Mod1 Left"
    const char* amountName;  ///< the name, where it differs from the ID (the sliders)
    const char* stereoId;    ///< "F1 <stereoId> Mod 1 Stereo"; null for pan
    const char* stereoLabel; ///< with "%d" for the modulation slot number
};

/** In member order within each side of a modulation slot. */
constexpr DestinationWords destinationWords[] = {
    { Destination::cutoff, "Cutoff", "Cutoff", "Cutoff", "Cutoff Mod %d Stereo" },
    { Destination::resonance, "Resonance", "Resonance", "Resonance", "Resonance Mod %d Stereo" },
    { Destination::sliderA, "Type", "Slider A", "Type", "Type Mod %d Stereo" },
    { Destination::sliderB, "Poles", "Slider B", "Poles", "Poles Mod %d" },
    { Destination::sliderC, "Bandwidth", "Slider C", "Bandwidth", "Bandwidth Mod %d" },
    { Destination::sliderD, "Bipolar", "Slider D", "Bipolar", "Bipolar Mod %d" },
    { Destination::inputGain, "Input", "Input", "Filter In", " Filter In Mod %d" },
    { Destination::outputGain, "Output", "Output", "Filter Out", " Filter Out Mod %d" },
    { Destination::pan, "Pan", "Pan", nullptr, nullptr },
    { Destination::wet, "Wet", "Wet", "Filter Wet", " Filter Wet Mod %d" },
};

const char* sideWord (Side side)
{
    // The leading space belongs to the ID: the word is appended directly to " Mod1", which gives
    // "Mod1 Left".
    return side == Side::left ? " Left" : " Right";
}

juce::String format (const char* pattern, int number)
{
    // With 3, "Cutoff Mod %d Stereo" becomes "Cutoff Mod 3 Stereo". The callers pass numbers
    // counted from 1.
    return juce::String (pattern).replace ("%d", juce::String (number));
}

/** Creates parameters into groups: each is stored where the caller says, then handed to its group. */
class Builder
{
public:
    explicit Builder (std::vector<std::unique_ptr<Group>>& target) : groups (target) {}

    // The returned reference stays valid while more groups are added: the vector may move its
    // `unique_ptr`s, but the groups themselves stay where they are on the heap. Callers can
    // therefore create the groups first and fill them later.
    Group& group (const juce::String& id, const juce::String& name)
    {
        groups.push_back (std::make_unique<Group> (id, name, "::"));
        return *groups.back();
    }

    // The group takes ownership; the caller gets a plain pointer that lives as long as the group
    // does. A parameter's place in its group is the order of these calls, so inserting a call in
    // the middle shifts the host index of what follows.
    template <typename Parameter, typename... Arguments>
    Parameter* add (Group& owner, Arguments&&... arguments)
    {
        auto parameter = std::make_unique<Parameter> (std::forward<Arguments> (arguments)...);
        auto* created = parameter.get();
        owner.addChild (std::move (parameter));
        return created;
    }

private:
    std::vector<std::unique_ptr<Group>>& groups;
};
} // namespace

// Runs once. It creates the empty groups first, in host order, and then fills them in whatever
// order the dependencies allow, so the code below may jump between groups without disturbing the
// order of the groups. Within one group the order of the `add` calls counts. The references in
// `services` go to the parameters that need them, while `services.undo` may be null.
void Params::createParameters (juce::AudioProcessor& processor, const ParameterServices& services)
{
    jassert (hostOrder.empty());

    // The groups, in the order in which the processor adds them: that order, then member order, is the
    // host order.
    std::vector<std::unique_ptr<Group>> groups;
    Builder build (groups);

    auto& globalGroup = build.group ("Global", "Global");
    // Three arrays and three separate loops, because the host order wants the filter groups of all
    // slots first, then their stereo modes, then their amounts. A single loop would interleave
    // them.
    Group* filterGroup[ParamCounts::filterSlots];
    Group* stereoGroup[ParamCounts::filterSlots];
    Group* amountGroup[ParamCounts::filterSlots];

    for (int f = 0; f < ParamCounts::filterSlots; ++f)
    {
        const auto slot = "F" + juce::String (f + 1);
        filterGroup[f] = &build.group ("g_filters[" + slot + "]", "Filter " + slot);
    }
    for (int f = 0; f < ParamCounts::filterSlots; ++f)
    {
        const auto slot = "F" + juce::String (f + 1);
        stereoGroup[f] = &build.group ("g_modStereoMode[" + slot + "]", "Mod Amount " + slot + " Stereo");
    }
    for (int f = 0; f < ParamCounts::filterSlots; ++f)
    {
        const auto slot = "F" + juce::String (f + 1);
        amountGroup[f] = &build.group ("g_modDestinations[" + slot + "]", "Mod Amount " + slot);
    }

    // The order of these lines fixes where the groups stand in the host order, although several
    // are filled in a different sequence further down: "gui" comes after the modulators here but
    // is filled before them.
    auto& metaKnobGroup = build.group ("Meta-Knob", "Meta Knob");
    auto& followerGroup = build.group ("Follower", "Follower");
    auto& adsrGroup = build.group ("ADSR", "ADSR");
    auto& midiGroup = build.group ("MIDI-CV", "MIDI-CV");
    auto& sequencerGroup = build.group ("Sequencer", "Sequencer");
    auto& stepsGroup = build.group ("Sequencer-Steps", "Sequencer Steps");
    auto& randomGroup = build.group ("Random", "Random");
    auto& pitchGroup = build.group ("Pitch-Detect", "Pitch Detect");
    auto& crossModGroup = build.group ("Cross Mod", "Cross Mod");
    auto& modulatorsGroup = build.group ("Modulators", "Modulators");
    auto& globalStereoGroup = build.group ("Mod-Amount-Global-Stereo", "Mod Amount Global Stereo");
    auto& globalAmountGroup = build.group ("Mod-Amount-Global", "Mod Amount Global");
    auto& guiGroup = build.group ("gui", "GUI");
    auto& oscillatorGroup = build.group ("Oscillator", "Oscillator");

    // Filter slots, with their modulation amounts and stereo modes.
    for (int f = 0; f < ParamCounts::filterSlots; ++f)
    {
        auto& slot = filter[(size_t) f];
        auto& group = *filterGroup[f];
        const auto prefix = "F" + juce::String (f + 1);

        // Only the first filter slot starts switched on.
        slot.power = build.add<KorParamOnOff> (group, prefix + " Filter Power", "Filter Power", f == 0, "On", "Off");
        slot.selectedFilter = build.add<KorParamFilterAlgorithm> (group, prefix + " Selected Filter", 0, services.synth,
                                                                  *filterCatalogue, f, "Selected Filter");
        slot.filterIn = build.add<KorParamFilterAmp18> (group, prefix + "  Filter In", "Filter In");
        slot.cutoff = build.add<KorParamFrequencyWithTuning> (group, prefix + "  Cutoff", prefix + "  Cutoff",
                                                              services.tuning, 5.0, 0.5);
        slot.resonance = build.add<KorParamFilterRes> (group, prefix + "  Resonance");
        slot.sliderA = build.add<KorParamFilter> (group, prefix + "  Slider A", "Type", prefix + "  Type", false);
        slot.sliderB = build.add<KorParamFilter> (group, prefix + "  Slider B", "Poles", prefix + "  Poles", false);
        slot.sliderC = build.add<KorParamFilter> (group, prefix + "  Slider C", "Depth", prefix + "  Bandwidth", false);
        slot.sliderD = build.add<KorParamFilter> (group, prefix + "  Slider D", "Bipolar", prefix + "  Bipolar", true);
        slot.filterOut = build.add<KorParamFilterAmp18> (group, prefix + "  Filter Out", "Filter Out");
        slot.midSide =
            build.add<KorParamOnOff> (group, prefix + "  Mid Side Mode", "Mid Side Mode", false, "On", "Off");
        slot.pan = build.add<KorParamPanning> (group, prefix + "  Pan", "Pan", 0.0f);
        slot.phase = build.add<KorParamPolarity> (group, prefix + "  Phase", "Phase");
        slot.wet = build.add<KorParamPercent> (group, prefix + "  Filter Wet", "Filter Wet", 50.0f, 100.0f);

        // Indexed from slider A to slider D when the modulation amounts below look up the slider
        // that they act on.
        const auto sliders = slot.sliders();

        for (int k = 0; k < ParamCounts::modulationSlots; ++k)
        {
            const auto mod = " Mod" + juce::String (k + 1);

            // The side is the outer loop, so a modulation slot lists its ten left amounts and then
            // its ten right ones. The amounts of the second modulation slot thus begin at position
            // 20 of the group. Swapping the loops would change host indexes.
            for (const auto side : { Side::left, Side::right })
            {
                for (const auto& words : destinationWords)
                {
                    // For slider A of the first slots the ID is "F1  Type Mod1 Left" and the name
                    // "F1  Slider A Mod1 Left". Outside the sliders the two texts are equal, and
                    // only the ID is used.
                    const auto id = prefix + "  " + words.amountId + mod + sideWord (side);
                    const auto name = prefix + "  " + words.amountName + mod + sideWord (side);
                    const auto label = juce::String (words.amountId) + mod;
                    // Hides the outer `group` until the end of this loop body: the amounts go to
                    // the slot's amount group, not to its filter group.
                    auto& group = *amountGroup[f];
                    KorParam* amount = nullptr;

                    // The type depends on what the amount acts on: the cutoff amount needs the
                    // catalogue and the filter choice, the resonance and slider amounts need the
                    // parameter that they modulate, and the other four stand alone. This is why
                    // the slot's own parameters are created above.
                    switch (words.destination)
                    {
                        case Destination::cutoff:
                            amount = build.add<KorParamModFilterFreq> (group, id, label + sideWord (side),
                                                                       filterCatalogue.get(), slot.selectedFilter);
                            break;
                        case Destination::resonance:
                            amount = build.add<KorParamModFilterResonance> (group, id, label, slot.resonance);
                            break;
                        case Destination::sliderA:
                        case Destination::sliderB:
                        case Destination::sliderC:
                        case Destination::sliderD:
                        {
                            // Needs the four slider destinations to be consecutive in the
                            // enumeration: slider A gives 0, slider D gives 3.
                            const auto index = (size_t) words.destination - (size_t) Destination::sliderA;
                            amount = build.add<KorParamModFilterSlider> (group, name, label, sliders[index], id);
                            break;
                        }
                        case Destination::inputGain:
                        case Destination::outputGain:
                        case Destination::pan:
                        case Destination::wet: amount = build.add<KorParamModHiRes> (group, id, label, 0.0f); break;
                    }

                    // Stored by destination, modulation slot and side. The stereo modes below read
                    // the left and right entries back through `slot.amount`.
                    slot.amounts[(size_t) words.destination][(size_t) k][(size_t) side] = amount;
                }
            }

            // A second pass, because a stereo mode takes pointers to both its left and its right
            // amount, and the right ones exist only once the loop over the sides has ended.
            for (const auto& words : destinationWords)
            {
                // Pan has no stereo mode. Its entries in `stereoModes` are not assigned, which is
                // why the undo setup below checks for null.
                if (words.stereoId == nullptr)
                    continue;

                // Here a space stands between "Mod" and the number, unlike in the amount IDs: "F1
                // Cutoff Mod 1 Stereo" beside "F1  Cutoff Mod1 Left".
                const auto tail = " Mod " + juce::String (k + 1) + " Stereo";
                const auto id = prefix + " " + words.stereoId + tail;
                // Only the sliders have a name that differs from the ID: "F1 Slider A Mod 1
                // Stereo" is the name that goes with the ID "F1 Type Mod 1 Stereo".
                const auto isSlider = juce::String (words.amountName).startsWith ("Slider");
                const auto name = isSlider ? prefix + " " + words.amountName + tail : id;
                slot.stereoModes[(size_t) words.destination][(size_t) k] =
                    build.add<KorParamStereoMod> (*stereoGroup[f], name, format (words.stereoLabel, k + 1),
                                                  slot.amount (words.destination, k, Side::left),
                                                  slot.amount (words.destination, k, Side::right), id);
            }
        }
    }

    // Global controls, with the modulation of Main Out and Wet.
    global.filterRouting = build.add<KorParamSelector> (globalGroup, " Filter Routing", 0, 4, "Routing");
    // The last number is the highest position, not the count: 5 gives six positions, shown as "1"
    // to "6".
    global.filterOrder = build.add<KorParamSelector> (globalGroup, " Filter Order", 0, 5, "Filter Order");
    global.mainOut = build.add<KorParamFilterAmp18> (globalGroup, " Main Out", "Main Out");
    global.clippingStyle = build.add<KorParamSelector> (globalGroup, " Clipping Style", 0, 2, "Clipping Style");
    global.wet = build.add<KorParamPercent> (globalGroup, " Wet", "Wet", 50.0f, 100.0f);
    global.power = build.add<KorParamOnOff> (globalGroup, " Power", "Power", true, "On", "Off", ".Power Btn");
    // The on state reads "Legato" and the off state "Always", so this switch and the next one
    // start in "Legato".
    global.voiceRetrig = build.add<KorParamOnOff> (globalGroup, " Voice Retrig", "Voice Retrig", true, "Legato",
                                                   "Always", " Voice Retrig");
    global.voiceGlide =
        build.add<KorParamOnOff> (globalGroup, " Voice Glide", "Voice Glide", true, "Legato", "Always", " Voice Glide");
    global.wheelUp = build.add<KorParamWheel> (globalGroup, " Wheel Up", 200, "Wheel Up");
    global.wheelDown = build.add<KorParamWheel> (globalGroup, " Wheel Down", 1200, "Wheel Down");
    global.panic = build.add<KorParamPanic> (globalGroup, " Panic", "Panic", services.midiCCManager, ".Panic");

    for (int k = 0; k < ParamCounts::modulationSlots; ++k)
    {
        const auto mod = " Mod" + juce::String (k + 1);
        const std::pair<GlobalDestination, const char*> destinations[] = { { GlobalDestination::mainOut, "Main Out" },
                                                                           { GlobalDestination::wet, "Wet" } };

        // Sides outside and destinations inside, as for the filter slots: Main Out Left, Wet Left,
        // Main Out Right, Wet Right for one modulation slot.
        for (const auto side : { Side::left, Side::right })
            for (const auto& [destination, word] : destinations)
            {
                const auto id = "MG " + juce::String (word) + mod + sideWord (side);
                global.amounts[(size_t) destination][(size_t) k][(size_t) side] =
                    build.add<KorParamModHiRes> (globalAmountGroup, id, id, 0.0f);
            }

        // Follows the loop over the sides for the same reason as in the filter slots: both amounts
        // must exist before their mode can point to them.
        for (const auto& [destination, word] : destinations)
            global.stereoModes[(size_t) destination][(size_t) k] = build.add<KorParamStereoMod> (
                globalStereoGroup, "MG " + juce::String (word) + mod + " Stereo", "MG  " + juce::String (word) + mod,
                global.amount (destination, k, Side::left), global.amount (destination, k, Side::right));
    }

    editor.selectedTab = build.add<KorParamSelector> (guiGroup, " Selected Tab", 0, 2, "Selected Tab");
    editor.expandedModSlot = build.add<KorParamSelector> (guiGroup, " Expanded Modslot", 0, 7, "Expanded Modslot");

    // Modulation slots.
    for (int k = 0; k < ParamCounts::modulationSlots; ++k)
    {
        auto& slot = modSlot[(size_t) k];
        // Holds the atomic cells into which this slot's sequencer steps write their values.
        auto& live = modulationLive[(size_t) k];
        const auto prefix = "M" + juce::String (k + 1);
        // Turns an index counted from 0 into the number counted from 1 that IDs and labels use.
        const auto number = [] (int j) { return juce::String (j + 1); };

        slot.power = build.add<KorParamOnOff> (modulatorsGroup, prefix + "  Mod. Power", "Power", false, "On", "Off");
        // The default is the slot's own index, so the slots start with eight different modulators:
        // the first slot at position 0, shown as "1", the last at position 7, shown as "8".
        slot.selectedModulator =
            build.add<KorParamSelector> (modulatorsGroup, prefix + "  Selected Modulator", k, 7, "Selected Modulator");

        // A slot has no cross modulation of itself, so `crossMod[k]` is not assigned here. Code
        // that walks the array has to skip that entry.
        for (int j = 0; j < ParamCounts::modulationSlots; ++j)
            if (j != k)
                slot.crossMod[(size_t) j] = build.add<KorParamModHiRes> (
                    crossModGroup, "Slot " + number (k) + " Mod " + number (j), "X-mod " + number (j), 0.0f);

        auto& meta = slot.metaKnob;
        meta.knob = build.add<KorParamMetaKnob> (metaKnobGroup, prefix + "  Meta Knob", "Meta Knob");
        // Takes the knob's pointer, so the knob is created first.
        meta.polarity =
            build.add<KorParamMetaPolarity> (metaKnobGroup, prefix + "  Meta Polarity", "Polarity", meta.knob);
        meta.quantize = build.add<KorParamQuantize> (metaKnobGroup, prefix + "  Meta Quantize", "Quantize");
        meta.glide = build.add<KorParamPercent> (metaKnobGroup, prefix + "  Meta Glide", "Glide", 0.0f);
        // Unlike the cross modulation above, this loop includes the slot itself, so `meta.mod` is
        // filled completely.
        for (int j = 0; j < ParamCounts::modulationSlots; ++j)
            meta.mod[(size_t) j] = build.add<KorParamModHiRes> (metaKnobGroup, prefix + " Meta Knob Mod " + number (j),
                                                                "Meta X-mod" + number (j), 0.0f);

        auto& follower = slot.follower;
        follower.attack = build.add<KorParamEnvTime> (followerGroup, prefix + " Follower A", "Attack", 0.2f);
        follower.release = build.add<KorParamEnvTime> (followerGroup, prefix + " Follower R", "Release", 0.5f);
        follower.threshold =
            build.add<KorParamFollowerThresh> (followerGroup, prefix + " Follower Thresh", "Threshold");
        follower.input = build.add<KorParamFollowerInput> (followerGroup, prefix + " Follower Input Source", "Input");

        auto& envelope = slot.envelope;
        envelope.attack = build.add<KorParamEnvTime> (adsrGroup, prefix + " Envelope A", "Attack", 0.07f);
        envelope.decay = build.add<KorParamEnvTime> (adsrGroup, prefix + " Envelope D", "Decay", 0.5f);
        envelope.sustain = build.add<KorParamPercent> (adsrGroup, prefix + " Envelope S", "Sustain", 50.0f);
        envelope.release = build.add<KorParamEnvTime> (adsrGroup, prefix + " Envelope R", "Release", 0.3f);
        envelope.velocitySensitivity =
            build.add<KorParamPercent> (adsrGroup, prefix + " Envelope Vel Sens", "Vel Sens", 100.0f);

        slot.midi.source = build.add<KorParamMidiSource> (midiGroup, prefix + " Midi Source", "Source");
        slot.midi.glide = build.add<KorParamPercent> (midiGroup, prefix + " Midi Glide", "Glide", 0.0f);

        auto& sequencer = slot.sequencer;
        // The pattern comes before its steps and shape in the host order, so it is created without
        // them and linked to them further down.
        sequencer.pattern = build.add<KorParamShapeSequencer> (sequencerGroup, prefix + "  Seq Pattern", "Pattern");
        sequencer.sync = build.add<KorParamOnOff> (sequencerGroup, prefix + "  Seq Tempo", "Tempo", true, "On", "Off",
                                                   prefix + "  Seq Sync");
        // The rate reads the tempo switch for its texts, so the switch must exist already. The
        // default of 0.34 reads as "1" with the tempo on, since 0.34 x 26 is 8.84 and entry 8 is
        // "1"; with the tempo off it reads as "2.95 Hz".
        sequencer.rate =
            build.add<KorParamShapeSeqRate> (sequencerGroup, prefix + "  Seq Rate", "Rate", sequencer.sync, 0.34f);
        sequencer.swing = build.add<KorParamSeqSwing> (sequencerGroup, prefix + "  Seq Swing", "Swing");
        sequencer.length = build.add<KorParamShapeSeqNSteps> (sequencerGroup, prefix + "  Seq Length", "Steps");
        sequencer.unipolar =
            build.add<KorParamOnOff> (sequencerGroup, prefix + "  Seq Unipolar", "Unipolar", false, "On", "Off");
        sequencer.shape = build.add<KorParamShapeSeqShape> (sequencerGroup, prefix + "  Seq Shape", "Shape");
        sequencer.retrig =
            build.add<KorParamOnOff> (sequencerGroup, prefix + "  Seq Retrig", "Retrig", false, "On", "Off");

        // A step keeps the address of its cell in `live` and writes the default there while it is
        // being constructed. The cells must therefore stay in place for as long as the parameters
        // exist.
        for (int i = 0; i < ParamCounts::sequencerSteps; ++i)
            sequencer.steps[(size_t) i] =
                build.add<KorParamShapeSeqStep> (stepsGroup, prefix + " Seq Step" + number (i), "Step " + number (i),
                                                 &live.sequencerSteps[(size_t) i], i);

        // Has to follow the loop above, which fills `sequencer.steps`: the array is copied, so
        // pointers assigned later would not reach the pattern.
        sequencer.pattern->attachTargets (sequencer.steps, sequencer.shape);

        for (int j = 0; j < ParamCounts::modulationSlots; ++j)
            sequencer.rateMod[(size_t) j] = build.add<KorParamModSeqRate> (
                sequencerGroup, prefix + " Seq Rate Mod " + number (j), "Rate Xmod" + number (j), sequencer.sync);

        auto& osc = slot.oscillator;
        osc.coarse = build.add<KorParamOscCoarse> (oscillatorGroup, prefix + "  Osc Coarse", "Coarse");
        osc.fine = build.add<KorParamOscFine> (oscillatorGroup, prefix + "  Osc Fine", "Fine");
        // 32 positions, 0 to 31, shown as "1" to "32".
        osc.partial = build.add<KorParamSelector> (oscillatorGroup, prefix + "  Osc Partial", 0, 31, "Factor");
        osc.phase = build.add<KorParamPhaseBiPolar> (oscillatorGroup, prefix + "  Osc Phase", "Phase");
        osc.table = build.add<KorParamPercent> (oscillatorGroup, prefix + "  Osc Table", "Table", 0.0f);
        osc.shape = build.add<KorParamPercent> (oscillatorGroup, prefix + "  Osc Shape", "Shape", 0.0f);
        osc.formant = build.add<KorParamPercent> (oscillatorGroup, prefix + "  Osc Formant", "Formant", 0.0f);
        osc.glide = build.add<KorParamPercent> (oscillatorGroup, prefix + "  Osc Glide", "Glide", 0.0f);
        osc.retrigger = build.add<KorParamSelector> (oscillatorGroup, prefix + "  Osc Retrigger", 0, 2, "Retrig");
        osc.midi = build.add<KorParamOnOff> (oscillatorGroup, prefix + "  Osc MIDI", "MIDI", true, "On", "Off");
        osc.send = build.add<KorParamPercent> (oscillatorGroup, prefix + "  Osc Send", "Audio", 0.0f);
        osc.panSend = build.add<KorParamPanning> (oscillatorGroup, prefix + "  Osc Pan Send", "Pan", 0.0f);

        // Holds pointers to the member arrays, so that the loop below can fill six families with
        // one `add` call. The rows are also the order of the parameters.
        const std::tuple<ModulationSlotParams::PerSlot*, const char*, double> oscillatorAmounts[] = {
            { &osc.coarseMod, "Coarse", 120.0 }, { &osc.phaseMod, "Phase", 100.0 },
            { &osc.shapeMod, "Shape", 100.0 },   { &osc.formantMod, "Formant", 100.0 },
            { &osc.sendMod, "Send", 100.0 },     { &osc.panSendMod, "Pan Send", 100.0 },
        };

        // The modulating slot is the outer loop, so the host sees Coarse Mod 1, Phase Mod 1 and on
        // to Pan Send Mod 1 before Coarse Mod 2. Filling one family after another would give other
        // host indexes.
        for (int j = 0; j < ParamCounts::modulationSlots; ++j)
            for (const auto& [family, word, scale] : oscillatorAmounts)
                (*family)[(size_t) j] =
                    build.add<KorParamModulationRange> (oscillatorGroup, prefix + " Osc " + word + " Mod " + number (j),
                                                        juce::String (word) + " Xmod" + number (j), scale, 0.0);

        auto& random = slot.random;
        random.retrig = build.add<KorParamOnOff> (randomGroup, prefix + "  Rand Retrig", "Retrig", false, "On", "Off");
        // Shown as "Rand Tempo" but stored under an ID that ends in "Rand Sync"; the sequencer's
        // switch is split in the same way. It is created before the rate, which points to it.
        random.sync = build.add<KorParamOnOff> (randomGroup, prefix + "  Rand Tempo", "Tempo", true, "On", "Off",
                                                prefix + "  Rand Sync");
        random.rate = build.add<KorParamShapeSeqRate> (randomGroup, prefix + "  Rand Rate", "Rate", random.sync, 0.34f);
        random.glide = build.add<KorParamPercent> (randomGroup, prefix + "  Rand Glide", "Glide", 0.0f);
        random.rhythm = build.add<KorParamRandomGenRhythm> (randomGroup, prefix + "  Rand Rhythm", "Rhythm");
        random.division = build.add<KorParamRandomGenRhythmType> (randomGroup, prefix + "  Rand Division", "Division");
        random.quantize = build.add<KorParamRandomGenQuantize> (randomGroup, prefix + "  Rand Quantize", "Quantize");
        random.range = build.add<KorParamRandomGenRange> (randomGroup, prefix + "  Rand Range", "Range", 1.0f,
                                                          prefix + "  Rand Range");
        random.unipolar =
            build.add<KorParamOnOff> (randomGroup, prefix + "  Rand Unipolar", "Unipolar", false, "On", "Off");

        for (int j = 0; j < ParamCounts::modulationSlots; ++j)
            random.rateMod[(size_t) j] = build.add<KorParam> (randomGroup, prefix + " Rand Rate Mod " + number (j),
                                                              "Rate Xmod" + number (j), KorParamRange (-1.0, 1.0), 0.0);

        live.randomStepCount.store (1, std::memory_order_relaxed);
    }

    // There is one pitch detector for all modulation slots, so it is created outside the loop,
    // with "MG" in place of a slot prefix.
    pitchDetector.glide = build.add<KorParamPercent> (pitchGroup, "MG Pitch Detector Glide", "Glide", 0.0f);
    pitchDetector.input = build.add<KorParamPitchDetectorInput> (pitchGroup, "MG Pitch Detector Input Src.", "Input");
    pitchDetector.range =
        build.add<KorParamPitchDetectorRange> (pitchGroup, "MG Pitch Detector Range", "Detect", services.synth);
    pitchDetector.boost =
        build.add<KorParam> (pitchGroup, "MG Pitch Detector Boost", "Boost", KorParamRange (1.0, 10.0), 1.0);

    // Flags.
    for (auto* parameter : std::initializer_list<KorParam*> { editor.selectedTab, editor.expandedModSlot,
                                                              global.voiceGlide, global.wheelUp, global.wheelDown })
        parameter->disableAutomation();

    for (auto* parameter :
         std::initializer_list<KorParam*> { global.power, global.wheelUp, global.wheelDown, global.panic })
        parameter->setLocked (true);

    // The processor owns the groups from here; the host order is fixed.
    for (auto& group : groups)
        processor.addParameterGroup (std::move (group));

    // `getParameters` returns the flat list in host order, through all groups. A position in
    // `hostOrder` equals the host index only while the processor has no parameters of other types,
    // which the cast would skip; the undo recorder depends on that match.
    for (auto* parameter : processor.getParameters())
        if (auto* korParam = dynamic_cast<KorParam*> (parameter))
        {
            hostOrder.push_back (korParam);
            // IDs must be unique: a second parameter with the same ID would take over the entry,
            // and `findById` would no longer reach the first.
            byId[korParam->getParameterID()] = korParam;
        }

    // Adding or removing a parameter above means changing `ParamCounts::total` as well.
    jassert ((int) hostOrder.size() == ParamCounts::total);

    for (int knob = 0; knob < ParamCounts::modulationSlots; ++knob)
        setMetaKnobName (knob, "Meta Knob");

    // Undo is optional. Registration has to come before the exclusion and the groups, because the
    // recorder looks parameters up in the registered list and ignores those that it cannot find.
    if (auto* undo = services.undo)
    {
        undo->registerParameters (hostOrder);
        undo->exclude (global.panic);

        // A pattern rewrites its steps and its shape: one choice undoes as a whole.
        for (auto& slot : modSlot)
        {
            // Naming a leader opens its group, and the members go to the leader named last, so
            // these calls must stay together. The leader, the shape and the steps make up one
            // group, recorded with the leader last.
            undo->setGroupLeader (slot.sequencer.pattern);
            undo->addToGroup (slot.sequencer.shape);
            for (auto* step : slot.sequencer.steps)
                undo->addToGroup (step);
        }

        // A change to unlinked rewrites the right amount: undoing it restores the right amount too.
        const auto groupStereoMode = [undo] (KorParamStereoMod* mode)
        {
            undo->setGroupLeader (mode);
            // Only the right amount joins: a change of mode leaves the left amount as it is.
            undo->addToGroup (mode->getRightAmount());
        };

        for (auto& slot : filter)
            for (auto& row : slot.stereoModes)
                for (auto* mode : row)
                    if (mode != nullptr)
                        groupStereoMode (mode);

        // Main Out and Wet both have a mode in every modulation slot, so no null check is needed
        // here.
        for (auto& row : global.stereoModes)
            for (auto* mode : row)
                groupStereoMode (mode);
    }
}
