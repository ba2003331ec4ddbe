#include "core/params/InitPresetValues.h"
#include "tests/core/params/ParamsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
/** Every pointer that `Params` names, collected from its structs. */
std::vector<KorParam*> everyNamedParameter (const Params& p)
{
    std::vector<KorParam*> all;
    const auto add = [&all] (auto&&... parameters) { (all.push_back (parameters), ...); };
    const auto addAll = [&all] (const auto& container)
    {
        for (auto* parameter : container)
            if (parameter != nullptr)
                all.push_back (parameter);
    };

    for (const auto& slot : p.filter)
    {
        add (slot.power, slot.selectedFilter, slot.filterIn, slot.cutoff, slot.resonance, slot.sliderA, slot.sliderB,
             slot.sliderC, slot.sliderD, slot.filterOut, slot.midSide, slot.pan, slot.phase, slot.wet);
        for (const auto& perSlot : slot.amounts)
            for (const auto& pair : perSlot)
                addAll (pair);
        for (const auto& row : slot.stereoModes)
            addAll (row);
    }

    const auto& g = p.global;
    add (g.filterRouting, g.filterOrder, g.mainOut, g.clippingStyle, g.wet, g.power, g.voiceRetrig, g.voiceGlide,
         g.wheelUp, g.wheelDown, g.panic);
    for (const auto& perSlot : g.amounts)
        for (const auto& pair : perSlot)
            addAll (pair);
    for (const auto& row : g.stereoModes)
        addAll (row);

    add (p.editor.selectedTab, p.editor.expandedModSlot);
    add (p.pitchDetector.glide, p.pitchDetector.input, p.pitchDetector.range, p.pitchDetector.boost);

    for (const auto& s : p.modSlot)
    {
        add (s.power, s.selectedModulator);
        addAll (s.crossMod);
        add (s.metaKnob.knob, s.metaKnob.polarity, s.metaKnob.quantize, s.metaKnob.glide);
        addAll (s.metaKnob.mod);
        add (s.follower.attack, s.follower.release, s.follower.threshold, s.follower.input);
        add (s.envelope.attack, s.envelope.decay, s.envelope.sustain, s.envelope.release,
             s.envelope.velocitySensitivity);
        add (s.midi.source, s.midi.glide);
        const auto& q = s.sequencer;
        add (q.pattern, q.sync, q.rate, q.swing, q.length, q.unipolar, q.shape, q.retrig);
        addAll (q.steps);
        addAll (q.rateMod);
        const auto& o = s.oscillator;
        add (o.coarse, o.fine, o.partial, o.phase, o.table, o.shape, o.formant, o.glide, o.retrigger, o.midi, o.send,
             o.panSend);
        for (const auto* family : { &o.coarseMod, &o.phaseMod, &o.shapeMod, &o.formantMod, &o.sendMod, &o.panSendMod })
            addAll (*family);
        const auto& r = s.random;
        add (r.retrig, r.sync, r.rate, r.glide, r.rhythm, r.division, r.quantize, r.range, r.unipolar);
        addAll (r.rateMod);
    }

    return all;
}
} // namespace

class ParameterSetTest : public testing::Test
{
protected:
    ParameterSet set;
    const Params& params = set.params;
    const std::vector<KorParam*>& hostOrder = set.params.inHostOrder();
};

TEST_F (ParameterSetTest, HoldsTheWholeSetInHostOrderWithUniqueIds)
{
    ASSERT_EQ (hostOrder.size(), 1931u);
    EXPECT_EQ (set.processor.getParameters().size(), 1931);

    std::set<juce::String> ids;
    for (auto* parameter : hostOrder)
        ids.insert (parameter->getParameterID());
    EXPECT_EQ (ids.size(), 1931u);

    for (const auto& [index, id] : { std::pair { 0, " Filter Routing" },
                                     { 10, ".Panic" },
                                     { 11, "F1 Filter Power" },
                                     { 53, "F1 Cutoff Mod 1 Stereo" },
                                     { 269, "F1  Cutoff Mod1 Left" },
                                     { 1449, " Selected Tab" },
                                     { 1930, "M8 Osc Pan Send Mod 8" } })
    {
        EXPECT_EQ (hostOrder[(size_t) index]->getParameterID(), juce::String (id));
        EXPECT_EQ (hostOrder[(size_t) index]->getParameterIndex(), index) << "a parameter's index is its host index";
    }
}

TEST_F (ParameterSetTest, EveryNamedMemberIsOneParameterAndTogetherTheyAreAll)
{
    const auto named = everyNamedParameter (params);
    EXPECT_EQ (named.size(), 1931u);
    EXPECT_EQ (std::set<KorParam*> (named.begin(), named.end()),
               std::set<KorParam*> (hostOrder.begin(), hostOrder.end()));
}

TEST_F (ParameterSetTest, NamedMembersCarryTheirIds)
{
    const auto& f2 = params.filter[1];
    for (const auto& [parameter, id] : std::initializer_list<std::pair<const KorParam*, const char*>> {
             { params.filter[0].cutoff, "F1  Cutoff" },
             { params.filter[2].sliderC, "F3  Bandwidth" },
             { f2.amount (Destination::wet, 7, Side::right), "F2  Wet Mod8 Right" },
             { f2.amount (Destination::sliderA, 0, Side::left), "F2  Type Mod1 Left" },
             { f2.amount (Destination::inputGain, 2, Side::left), "F2  Input Mod3 Left" },
             { f2.stereoMode (Destination::outputGain, 4), "F2 Filter Out Mod 5 Stereo" },
             { f2.stereoMode (Destination::sliderD, 1), "F2 Bipolar Mod 2 Stereo" },
             { params.global.amount (GlobalDestination::wet, 2, Side::right), "MG Wet Mod3 Right" },
             { params.global.stereoMode (GlobalDestination::mainOut, 0), "MG Main Out Mod1 Stereo" },
             { params.global.power, ".Power Btn" },
             { params.modSlot[2].crossMod[4], "Slot 3 Mod 5" },
             { params.modSlot[2].metaKnob.mod[2], "M3 Meta Knob Mod 3" },
             { params.modSlot[0].sequencer.sync, "M1  Seq Sync" },
             { params.modSlot[0].random.sync, "M1  Rand Sync" },
             { params.modSlot[7].sequencer.steps[15], "M8 Seq Step16" },
             { params.modSlot[4].oscillator.formantMod[6], "M5 Osc Formant Mod 7" },
             { params.modSlot[1].follower.input, "M2 Follower Input Source" },
             { params.pitchDetector.input, "MG Pitch Detector Input Src." } })
        EXPECT_EQ (parameter->getParameterID(), juce::String (id));

    EXPECT_EQ (f2.stereoMode (Destination::pan, 0), nullptr) << "pan amounts have no stereo mode";
    EXPECT_EQ (params.modSlot[2].crossMod[2], nullptr) << "no slot modulates itself through the matrix";
}

TEST_F (ParameterSetTest, GroupsComeInHostOrderWithTheirMembers)
{
    const std::tuple<const char*, const char*, int> expected[] = {
        { "Global", "Global", 11 },
        { "g_filters[F1]", "Filter F1", 14 },
        { "g_filters[F2]", "Filter F2", 14 },
        { "g_filters[F3]", "Filter F3", 14 },
        { "g_modStereoMode[F1]", "Mod Amount F1 Stereo", 72 },
        { "g_modStereoMode[F2]", "Mod Amount F2 Stereo", 72 },
        { "g_modStereoMode[F3]", "Mod Amount F3 Stereo", 72 },
        { "g_modDestinations[F1]", "Mod Amount F1", 160 },
        { "g_modDestinations[F2]", "Mod Amount F2", 160 },
        { "g_modDestinations[F3]", "Mod Amount F3", 160 },
        { "Meta-Knob", "Meta Knob", 96 },
        { "Follower", "Follower", 32 },
        { "ADSR", "ADSR", 40 },
        { "MIDI-CV", "MIDI-CV", 16 },
        { "Sequencer", "Sequencer", 128 },
        { "Sequencer-Steps", "Sequencer Steps", 128 },
        { "Random", "Random", 136 },
        { "Pitch-Detect", "Pitch Detect", 4 },
        { "Cross Mod", "Cross Mod", 56 },
        { "Modulators", "Modulators", 16 },
        { "Mod-Amount-Global-Stereo", "Mod Amount Global Stereo", 16 },
        { "Mod-Amount-Global", "Mod Amount Global", 32 },
        { "gui", "GUI", 2 },
        { "Oscillator", "Oscillator", 480 },
    };

    const auto& groups = set.processor.getParameterTree().getSubgroups (false);
    ASSERT_EQ (groups.size(), 24);

    int hostIndex = 0;
    for (int g = 0; g < groups.size(); ++g)
    {
        const auto& [id, name, members] = expected[g];
        EXPECT_EQ (groups[g]->getID(), juce::String (id));
        EXPECT_EQ (groups[g]->getName(), juce::String (name));
        const auto parameters = groups[g]->getParameters (false);
        ASSERT_EQ (parameters.size(), members) << id;
        for (auto* parameter : parameters)
            EXPECT_EQ (parameter, hostOrder[(size_t) hostIndex++]) << id;
    }
}

TEST_F (ParameterSetTest, MembersFollowTheOrderOfTheirTables)
{
    const auto idAt = [this] (int index) { return hostOrder[(size_t) index]->getParameterID(); };

    // A filter slot's amounts: per modulation slot ten left, then ten right.
    EXPECT_EQ (idAt (269 + 9), "F1  Wet Mod1 Left");
    EXPECT_EQ (idAt (269 + 10), "F1  Cutoff Mod1 Right");
    EXPECT_EQ (idAt (269 + 20), "F1  Cutoff Mod2 Left");
    EXPECT_EQ (idAt (53 + 8), "F1 Filter Wet Mod 1 Stereo");
    EXPECT_EQ (idAt (53 + 9), "F1 Cutoff Mod 2 Stereo");

    // Global amounts: Main Out left, Wet left, Main Out right, Wet right.
    EXPECT_EQ (idAt (1417), "MG Main Out Mod1 Left");
    EXPECT_EQ (idAt (1418), "MG Wet Mod1 Left");
    EXPECT_EQ (idAt (1419), "MG Main Out Mod1 Right");
    EXPECT_EQ (idAt (1402), "MG Wet Mod1 Stereo");

    // A sequencer slot's eight settings, then its eight rate amounts; the oscillator's twelve, then per slot six.
    EXPECT_EQ (idAt (933 + 7), "M1  Seq Retrig");
    EXPECT_EQ (idAt (933 + 8), "M1 Seq Rate Mod 1");
    EXPECT_EQ (idAt (933 + 16), "M2  Seq Pattern");
    EXPECT_EQ (idAt (1451 + 11), "M1  Osc Pan Send");
    EXPECT_EQ (idAt (1451 + 12), "M1 Osc Coarse Mod 1");
    EXPECT_EQ (idAt (1451 + 17), "M1 Osc Pan Send Mod 1");
    EXPECT_EQ (idAt (1329 + 7), "Slot 2 Mod 1");
}

TEST_F (ParameterSetTest, OnlyPowerAndPanicHaveDottedIdsAndTheirNamesAreNoIds)
{
    std::vector<juce::String> dotted;
    for (auto* parameter : hostOrder)
        if (parameter->getParameterID().startsWith ("."))
            dotted.push_back (parameter->getParameterID());

    EXPECT_EQ (dotted, (std::vector<juce::String> { ".Power Btn", ".Panic" }));
    EXPECT_EQ (params.findById (" Power"), nullptr);
    EXPECT_EQ (params.findById (" Panic"), nullptr);
    EXPECT_EQ (params.global.power->getName (100), " Power");
    EXPECT_EQ (params.global.voiceRetrig->getParameterID(), " Voice Retrig");
}

TEST_F (ParameterSetTest, FlagsMarkExactlyTheirParameters)
{
    std::set<juce::String> notAutomatable, locked;
    int meta = 0;
    for (auto* parameter : hostOrder)
    {
        if (! parameter->isAutomatable())
            notAutomatable.insert (parameter->getParameterID());
        if (parameter->isLocked())
            locked.insert (parameter->getParameterID());
        if (parameter->isMetaParameter())
        {
            ++meta;
            const auto id = parameter->getParameterID();
            EXPECT_TRUE (dynamic_cast<KorParamStereoMod*> (parameter) != nullptr || id.endsWith ("Seq Pattern")
                         || id.endsWith ("Meta Polarity"))
                << id;
        }
    }

    EXPECT_EQ (notAutomatable, (std::set<juce::String> { " Selected Tab", " Expanded Modslot", " Voice Glide",
                                                         " Wheel Up", " Wheel Down" }));
    EXPECT_EQ (locked, (std::set<juce::String> { ".Power Btn", " Wheel Up", " Wheel Down", ".Panic" }));
    EXPECT_EQ (meta, 216 + 16 + 8 + 8);
}

TEST_F (ParameterSetTest, StartsWithTheInitialValuesOfTheTables)
{
    for (const auto& [id, plain, defaultNormalised] : { std::tuple { " Wet", 1.0, 0.5f },
                                                        { "F2  Filter Wet", 1.0, 0.5f },
                                                        { "F1 Filter Power", 1.0, 1.0f },
                                                        { "F2 Filter Power", 0.0, 0.0f },
                                                        { "F3 Filter Power", 0.0, 0.0f },
                                                        { " Main Out", 0.75, 0.75f },
                                                        { "F1  Cutoff", 0.5, 0.5f },
                                                        { "F1  Phase", 1.0, 1.0f },
                                                        { " Wheel Up", 200.0, 200.0f / 2400.0f },
                                                        { " Wheel Down", 1200.0, 0.5f },
                                                        { "M1  Selected Modulator", 0.0, 0.0f },
                                                        { "M8  Selected Modulator", 7.0, 1.0f },
                                                        { "M4  Mod. Power", 0.0, 0.0f },
                                                        { "M1  Seq Length", 16.0, 1.0f },
                                                        { "M1  Osc Phase", 0.5, 0.5f },
                                                        { "M1  Seq Shape", -1.0, 0.0f },
                                                        { "M3 Follower Input Source", 4.0, 0.5f },
                                                        { "M1 Midi Source", 0.0, 0.0f },
                                                        { "MG Pitch Detector Input Src.", 4.0, 0.8f },
                                                        { "MG Pitch Detector Range", 1.0, 0.5f },
                                                        { "MG Pitch Detector Boost", 1.0, 0.0f },
                                                        { "M1  Seq Rate", (double) 0.34f, 0.34f },
                                                        { "M2 Envelope A", (double) 0.07f, 0.07f },
                                                        { "M1  Rand Range", 1.0, 1.0f },
                                                        { "M1  Osc MIDI", 1.0, 1.0f } })
    {
        const auto& parameter = set.byId (id);
        EXPECT_NEAR (parameter.plain(), plain, 1e-7) << id; // wet starts at 100 x 0.01f
        EXPECT_FLOAT_EQ (parameter.getDefaultValue(), defaultNormalised) << id;
    }

    const double firstPattern[] = { 0.0, 0.382683,  0.707107,  0.92388,  1.0,  0.92388,  0.707107,  0.382683,
                                    0.0, -0.382683, -0.707107, -0.92388, -1.0, -0.92388, -0.707107, -0.382683 };
    for (const auto& live : params.modulationLive)
    {
        EXPECT_EQ (live.randomStepCount.load(), 1);
        for (size_t i = 0; i < 16; ++i)
            EXPECT_NEAR (live.sequencerSteps[i].load(), firstPattern[i], 2e-6) << i;
    }

    for (int knob = 0; knob < ParamCounts::modulationSlots; ++knob)
        EXPECT_EQ (params.getMetaKnobName (knob), "Meta Knob") << knob;
}

TEST_F (ParameterSetTest, LabelsAndTextsFollowTheirTables)
{
    EXPECT_EQ (set.byId ("F1  Cutoff").getLabel(), "F1  Cutoff");
    EXPECT_EQ (set.byId ("F1  Cutoff Mod1 Left").getLabel(), "Cutoff Mod1 Left");
    EXPECT_EQ (set.byId ("F1  Resonance Mod1 Left").getLabel(), "Resonance Mod1");
    EXPECT_EQ (set.byId ("F1  Resonance").getLabel(), "RES");
    EXPECT_EQ (set.byId ("F1 Poles Mod 1 Stereo").getLabel(), "Poles Mod 1");
    EXPECT_EQ (set.byId ("F1 Filter In Mod 1 Stereo").getLabel(), " Filter In Mod 1");
    EXPECT_EQ (set.byId ("MG Wet Mod1 Stereo").getLabel(), "MG  Wet Mod1");
    EXPECT_EQ (set.byId ("MG Wet Mod1 Left").getLabel(), "MG Wet Mod1 Left");
    EXPECT_EQ (set.byId (" Main Out").getLabel(), "Main Out");
    EXPECT_EQ (set.byId ("F1  Filter In").getLabel(), "Filter In");
    EXPECT_EQ (set.byId ("F1  Type").getLabel(), "") << "a generic slider waits for its filter type";
    EXPECT_EQ (set.byId ("F1  Type").getName (100), "F1  Slider A");
    EXPECT_EQ (set.byId ("M1  Seq Sync").getName (100), "M1  Seq Tempo");
    EXPECT_EQ (set.byId ("M1  Rand Sync").getName (100), "M1  Rand Tempo");
    EXPECT_EQ (set.byId ("M1 Seq Step3").getLabel(), "Step 3");
    EXPECT_EQ (set.byId ("M1 Osc Pan Send Mod 2").getLabel(), "Pan Send Xmod2");

    EXPECT_EQ (set.byId ("M1 Follower Input Source").getCurrentValueAsText(), "In L+R");
    EXPECT_EQ (set.byId ("M1 Midi Source").getCurrentValueAsText(), "Note");
    EXPECT_EQ (set.byId ("M1 Rand Rate Mod 1").getText (0.75f, 0), "0.50") << "the generic text";
    EXPECT_EQ (set.byId ("M1 Seq Rate Mod 1").getText (0.75f, 0), "12.5") << "its own text: 0.5 of 25 positions";
}

TEST (ParamsBlock, StartsAsAStoppedTransportAt44100Hz)
{
    const Params params;
    const auto& t = params.timing;
    EXPECT_EQ (t.sampleRate.load(), 44100.0);
    EXPECT_EQ (t.oversamplingFactor.load(), 1);
    EXPECT_EQ (t.maxBlockSize.load(), 128);
    EXPECT_EQ (t.tempo.load(), 120.0);
    EXPECT_FALSE (t.isPlaying.load());
    EXPECT_EQ (t.wholeNotePosition.load(), 0.0);
    EXPECT_DOUBLE_EQ (t.wholeNotePhaseIncrement.load(), t.twoOverSampleRate.load() * t.wholeNotesPerSecond.load());
    EXPECT_DOUBLE_EQ (t.samplesPerTwoBeats.load(), 44100.0 * 120.0 / 120.0);

    EXPECT_EQ (params.pitchDetectorLive.meter.level.load(), -0.5f);
    EXPECT_EQ (params.pitchDetectorLive.detectedFrequency.load(), 261.0f);
    EXPECT_EQ (params.pitchDetectorLive.nearestNote.load(), 60);
    EXPECT_EQ (params.voiceLive.mainInputChannels.load(), 4);
    EXPECT_EQ (params.colours.zeroLineAlpha, 0.2f);
    EXPECT_FALSE (params.colours.verticalGradients);
    EXPECT_TRUE (params.knobRotation.load());
    EXPECT_EQ (params.cpuQuality.load(), 1);
    EXPECT_EQ (params.catalogue().typeNames.size(), 64);
}

TEST_F (ParameterSetTest, TheInitValuesAreTheInitialValuesOfEveryParameter)
{
    std::map<juce::String, float> init;
    for (const auto& [id, value] : initPresetValues)
        init[id] = value;
    ASSERT_EQ (init.size(), 1931u);

    for (auto* parameter : hostOrder)
    {
        if (parameter == params.global.power || parameter == params.global.panic)
        {
            EXPECT_EQ (init.count (parameter->getParameterID()), 0u) << "locked controls stay out of Init";
            EXPECT_EQ (init.at (parameter->getName (100)), parameter->getValue()) << "under their names instead";
            continue;
        }

        const auto expected = parameter == params.filter[0].cutoff ? 1.0f : parameter->getValue();
        EXPECT_EQ (init.at (parameter->getParameterID()), expected) << parameter->getParameterID();
    }

    EXPECT_EQ (init.at (" Wet"), 1.0f) << "the initial value, not the default";
    EXPECT_TRUE (std::is_sorted (initPresetValues.begin(), initPresetValues.end(),
                                 [] (const auto& a, const auto& b)
                                 { return std::string (a.id) < std::string (b.id); }));
}
