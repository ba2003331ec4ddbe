#include "core/params/KorParamControls.h"
#include "core/params/KorParamFilter.h"
#include "core/params/KorParamFilterAlgorithm.h"
#include "core/params/KorParamFrequencyWithTuning.h"
#include "tests/core/params/ParamsFixture.h"

#include <gtest/gtest.h>

namespace
{
SliderRange stepped (KorParamRange range, int steps, juce::StringArray texts)
{
    return SliderRange (range, steps, texts, "TYPE");
}

// Zero steps makes the slider continuous, so the marker alone decides how its value is shown.
SliderRange withMarker (SliderDisplay marker)
{
    SliderRange descriptor (KorParamRange (0.0, 1.0), 0, juce::StringArray {}, "TIME");
    descriptor.displayMarker = marker;
    return descriptor;
}
} // namespace

TEST (KorParamFilter, ASteppedSliderShowsAndReadsItsValueTexts)
{
    KorParamFilter slider ("F1  Slider A", "Type", "F1  Type", false);
    const auto sixNames = stepped (KorParamRange (1.0, 6.0), 6, { "Fizz", "Buzz", "Howl", "Roar", "Hum", "Warp" });
    slider.setSliderRange (sixNames);

    EXPECT_EQ (slider.getLabel(), "TYPE");
    // Six names leave five intervals, so 0.4 * 5 = 2 is the third name. A typed "3" is read on the
    // range from 1 to 6 and gives (3 - 1) / 5 = 0.4 as well.
    EXPECT_EQ (slider.getText (0.4f, 0), "Howl");
    EXPECT_FLOAT_EQ (slider.getValueForText ("Howl"), 2.0f / 5.0f);
    EXPECT_FLOAT_EQ (slider.getValueForText ("3"), 0.4f);

    // A range whose length is not the number of intervals: each name still reads back as the value
    // that shows it.
    const auto threeOnAUnitRange = stepped (KorParamRange (0.0, 1.0), 3, { "Lo", "Mid", "Hi" });
    slider.setSliderRange (threeOnAUnitRange);
    for (const auto& name : { "Lo", "Mid", "Hi" })
        EXPECT_EQ (slider.getText (slider.getValueForText (name), 0), juce::String (name));
    // Three names sit at 0, 0.5 and 1. 0.3 * 2 = 0.6 rounds to 1, which is the middle one.
    EXPECT_FLOAT_EQ (slider.snapToStep (0.3f), 0.5f);
}

TEST (KorParamFilter, AContinuousSliderShowsSignificantDigits)
{
    KorParamFilter slider ("F1  Slider B", "Poles", "F1  Poles", false);
    const SliderRange percent (KorParamRange (0.0, 100.0), 0, juce::StringArray {}, "DRIVE");
    slider.setSliderRange (percent);

    // Three significant digits are shown, hence 50.0 but 100.
    EXPECT_EQ (slider.getText (0.5f, 0), "50.0");
    EXPECT_EQ (slider.getText (1.0f, 0), "100");
    EXPECT_FLOAT_EQ (slider.getValueForText ("25"), 0.25f);

    // A slider the filter does not use has no label, and its value is shown rounded to 0 or 1.
    slider.setSliderRange (KorParamFilter::emptySliderRange());
    EXPECT_EQ (slider.getLabel(), "");
    EXPECT_EQ (slider.getText (0.4f, 0), "0");
    EXPECT_EQ (slider.getText (0.6f, 0), "1");
}

TEST (KorParamFilter, ATimeSliderShowsDivisionsBelowTheMiddleAndMillisecondsAbove)
{
    KorParamFilter slider ("F1  Slider C", "Depth", "F1  Bandwidth", false);
    const auto time = withMarker (SliderDisplay::time);
    slider.setSliderRange (time);

    // At exactly 0.5 the slider changes from note divisions to milliseconds, starting again at 0.
    for (const auto& [normalised, text] :
         { std::pair { 0.0f, "1/1" }, { 0.2f, "1/4" }, { 0.49f, "1/32" }, { 0.5f, "0" }, { 1.0f, "2000" } })
        EXPECT_EQ (slider.getText (normalised, 0), juce::String (text)) << normalised;

    // The upper half follows a cube: 0.75 is halfway through it, and 0.5^3 * 2000 = 250 ms.
    EXPECT_NEAR (slider.getValueForText ("250"), 0.75f, 1e-5f);
    // Divisions are read as their place in the list over 30, so 1/8 is number 9. A division that
    // is not in the list counts as place -1 and gives a value below 0.
    EXPECT_FLOAT_EQ (slider.getValueForText ("1/8"), 9.0f / 30.0f);
    EXPECT_FLOAT_EQ (slider.getValueForText ("1/5"), -1.0f / 30.0f);
}

TEST (KorParamFilter, AnOffMarkerShowsOffOnlyAtTheStartAndReadsItBack)
{
    KorParamFilter slider ("F1  Slider A", "Type", "F1  Type", false);
    const auto crush = withMarker (SliderDisplay::offAtStart);
    slider.setSliderRange (crush);

    EXPECT_EQ (slider.getText (0.0f, 0), "Off");
    EXPECT_NE (slider.getText (0.001f, 0), "Off");
    EXPECT_FLOAT_EQ (slider.getValueForText ("Off"), 0.0f);
}

TEST (KorParamFilterAmp18, ShowsDecibelsOfTheLevelLaw)
{
    KorParamFilterAmp18 level ("F1  Filter In", "Filter In");

    EXPECT_DOUBLE_EQ (level.plain(), 0.75);
    // Three quarters of the way is a gain of 1, or 0 dB. The top is a gain of 8, about 18 dB, and
    // the bottom is silence, shown as -inf.
    EXPECT_DOUBLE_EQ (KorParamFilterAmp18::gainOf (0.75), 1.0);
    EXPECT_DOUBLE_EQ (KorParamFilterAmp18::gainOf (1.0), 8.0);
    EXPECT_EQ (level.getLabel(), "Filter In");

    for (const auto& [normalised, text] : { std::pair { 0.75f, "0.00" }, { 1.0f, "18.0" }, { 0.0f, "-inf" } })
        EXPECT_EQ (level.getText (normalised, 0), juce::String (text));

    EXPECT_FLOAT_EQ (level.getValueForText ("-inf"), 0.0f);
    EXPECT_NEAR (level.getValueForText ("0"), 0.75f, 1e-5f);
    // 30 dB is above the top of the scale, so the value stays at 1.
    EXPECT_FLOAT_EQ (level.getValueForText ("30"), 1.0f);
}

TEST (KorParamFilterRes, HoldsAtOneUnlessTheFilterSelfResonates)
{
    KorParamFilterRes resonance ("F1  Resonance");

    // The full slider stands for 1.2, but the plain value is held at 1.0 and shown times ten. A
    // quarter gives 0.25 * 1.2 = 0.3, shown as 3.00.
    resonance.setValue (1.0f);
    EXPECT_FLOAT_EQ ((float) resonance.plain(), 1.0f);
    EXPECT_EQ (resonance.getText (1.0f, 0), "10.0");
    EXPECT_EQ (resonance.getText (0.25f, 0), "3.00");

    resonance.setSelfResonating (true);
    resonance.setValue (1.0f);
    EXPECT_FLOAT_EQ ((float) resonance.plain(), 1.2f);
    EXPECT_EQ (resonance.getText (1.0f, 0), "12.0");
    // Reading uses the whole scale up to 12, so 10 lies at 10 / 12 of the way.
    EXPECT_NEAR (resonance.getValueForText ("10"), 1.0f / 1.2f, 1e-6f);
}

TEST (KorParamFrequencyWithTuning, ShowsTheTunedCutoffAndReadsNotesAndFrequencies)
{
    TestTuning tuning;
    KorParamFrequencyWithTuning cutoff ("F1  Cutoff", "F1  Cutoff", &tuning, 5.0, 0.5);

    // The middle is note 76, about 659.3 Hz, with five octaves on either side: 659.26 / 32 = 20.60
    // Hz and 659.26 * 32 = 21.10 kHz.
    for (const auto& [normalised, text] : { std::pair { 0.0f, "20.60Hz" }, { 0.5f, "659.3Hz" }, { 1.0f, "21.10KHz" } })
        EXPECT_EQ (cutoff.getText (normalised, 0), juce::String (text));

    EXPECT_FLOAT_EQ (cutoff.getValueForText ("A4"), cutoff.getValueForText ("a4"));
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("A4"), (float) tuning.freqToNormalised (440.0, 76, 5.0));
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("C-1"), (float) tuning.noteToNormalised (0, 76, 5.0));
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("c#-1"), (float) tuning.noteToNormalised (1, 76, 5.0));
    // A k after the number multiplies it by a thousand, with or without Hz and a space.
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("15k"), (float) tuning.freqToNormalised (15000.0, 76, 5.0));
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("2.5 KHz"), (float) tuning.freqToNormalised (2500.0, 76, 5.0));

    // Text that cannot be used returns the current value, so it is first set to something easy to
    // recognise.
    cutoff.setValue (0.3f);
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("15"), 0.3f) << "below 16 Hz the value stays";
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("nan"), 0.3f);
}

TEST (KorParamPanic, SilencesOnlyOnARiseThroughTheMiddle)
{
    CountingCCManager manager;
    KorParamPanic panic (" Panic", "Panic", &manager, ".Panic");

    // Just the first and the last value rise through the middle. The repeated 1.0 is no rise and
    // the 0.0 is a fall, which makes two.
    for (const auto value : { 1.0f, 1.0f, 0.0f, 1.0f })
        panic.setValue (value);

    EXPECT_EQ (manager.soundOffs, 2);
    EXPECT_EQ (panic.getText (1.0f, 0), "Stop");
    EXPECT_EQ (panic.getText (0.0f, 0), "--");
}

TEST (KorParamWheel, CountsWholeCents)
{
    KorParamWheel wheel (" Wheel Up", 200, "Wheel Up");
    EXPECT_FLOAT_EQ (wheel.getDefaultValue(), 200.0f / 2400.0f);
    // Whole cents from 0 to 2400 with both ends included, hence one more step than 2400.
    EXPECT_EQ (wheel.getNumSteps(), 2401);
    EXPECT_FLOAT_EQ (wheel.getValueForText ("1200"), 0.5f);
    EXPECT_EQ (wheel.getText (0.5f, 0), "1200");
}

TEST (Selectors, CountFromOneAndNamedOnesShowTheirNames)
{
    KorParamSelector routing (" Filter Routing", 0, 4, "Routing");
    // Five choices leave four intervals: 0.5 * 4 = 2, shown as 3 because the texts count from 1.
    // Reading takes the 1 off again.
    EXPECT_EQ (routing.getText (0.5f, 0), "3");
    EXPECT_FLOAT_EQ (routing.getValueForText ("3"), 0.5f);

    CountingSynth synth;
    KorParamPitchDetectorRange range ("MG Pitch Detector Range", "Detect", &synth);
    EXPECT_EQ (range.getText (0.5f, 0), "Mid");
    // "Mid" holds no number, so it reads as the first choice, although 0.5 shows that same name.
    EXPECT_FLOAT_EQ (range.getValueForText ("Mid"), 0.0f) << "names are shown, numbers are read";
    range.setValue (1.0f);
    EXPECT_EQ (synth.rangeChanges, 1);
    EXPECT_EQ (range.index(), 2);
}

TEST (KorParamOnOff, ReadsItsOwnTextsBack)
{
    KorParamOnOff retrig (" Voice Retrig", "Voice Retrig", true, "Legato", "Always", " Voice Retrig");

    EXPECT_EQ (retrig.getText (1.0f, 0), "Legato");
    // Exactly 0.5 still counts as off. Typed texts are matched without regard to case, and numbers
    // fall on either side of the middle.
    EXPECT_EQ (retrig.getText (0.5f, 0), "Always");
    EXPECT_FLOAT_EQ (retrig.getValueForText ("Legato"), 1.0f);
    EXPECT_FLOAT_EQ (retrig.getValueForText ("always"), 0.0f);
    EXPECT_FLOAT_EQ (retrig.getValueForText ("0.7"), 1.0f);
    EXPECT_FLOAT_EQ (retrig.getValueForText ("0.2"), 0.0f);
}

TEST (KorParamPanning, ShowsASideAndReadsEitherForm)
{
    KorParamPanning pan ("F1  Pan", "Pan", 0.0f);

    // The plain value runs from -1 to 1 and is shown in percent. The left side keeps its minus
    // sign beside the letter.
    for (const auto& [plain, text] :
         { std::pair { 0.25f, "R 25.0" }, { -0.5f, "L -50.0" }, { 1.0f, "R 100" }, { 0.0f, "C" } })
        EXPECT_EQ (pan.getText (pan.normalise (plain), 0), juce::String (text));

    // The side can be given by a letter in either case or by the sign alone, so "L 30" and "-30"
    // mean the same.
    for (const auto& [text, plain] : { std::pair { "L 30", -0.3f },
                                       { "-30", -0.3f },
                                       { "l30", -0.3f },
                                       { "R 30", 0.3f },
                                       { "30", 0.3f },
                                       { "C", 0.0f } })
        EXPECT_NEAR (pan.denormalise (pan.getValueForText (text)), plain, 1e-6) << text;
}

TEST (KorParamPercent, ShowsPercentAndStartsWhereTold)
{
    // The third argument is the default and the fourth the starting value, and here the two differ
    // on purpose.
    KorParamPercent wet (" Wet", "Wet", 50.0f, 100.0f);
    EXPECT_FLOAT_EQ (wet.getValue(), 1.0f);
    EXPECT_FLOAT_EQ (wet.getDefaultValue(), 0.5f);

    for (const auto& [normalised, text] :
         { std::pair { 1.0f, "100 %" }, { 0.5f, "50.0 %" }, { 0.05f, "5.00 %" }, { 0.0f, "0.00 %" } })
        EXPECT_EQ (wet.getText (normalised, 0), juce::String (text));

    EXPECT_FLOAT_EQ (wet.getValueForText ("25"), 0.25f);
    // More than 100 percent is held at the top of the range.
    EXPECT_FLOAT_EQ (wet.getValueForText ("250"), 1.0f);
}

TEST (KorParamFilterAlgorithm, NamesTypesAfterTheCatalogueAndAsksForARebuild)
{
    ParameterSet set;
    auto& selected = *set.params.filter[2].selectedFilter;
    const auto& catalogue = set.params.catalogue();

    EXPECT_EQ (selected.getNumSteps(), 64);
    EXPECT_EQ (selected.getText (0.0f, 0), catalogue.typeNames[0]);

    // Drops the changes reported while the set was built, so the list below holds just the one
    // caused here.
    set.synth.typeChanges.clear();
    // 64 types leave 63 intervals, so 5 / 63 is type 5. The synthesiser is told the filter slot,
    // 2, and not the type.
    selected.setValue (5.0f / 63.0f);
    EXPECT_EQ (selected.type(), 5);
    EXPECT_EQ (set.synth.typeChanges, std::vector<int> { 2 });
}
