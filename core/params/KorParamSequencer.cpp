/*
 * Builds the sequencer's parameters: a pattern choice, the steps and the shape that it rewrites,
 * and the rate, length and swing. A new pattern value becomes a row of the pattern table or a set
 * of random draws, is set silently on the targets, and is reported to the host later by a deferred
 * notice. Steps also copy their plain value into an atomic cell. The text pairs convert between
 * normalised values and what the user reads or types. The pattern rewrites nothing until
 * `attachTargets` has run.
 */
#include "core/params/KorParamSequencer.h"

#include "core/params/SequencerPatternTable.h"

#include <cmath>

KorParamShapeSequencer::KorParamShapeSequencer (const juce::String& name, const juce::String& label)
    : KorParamSelector (name, 0, randomPattern, label), notice ([this] { notifyHost(); })
{
    makeMeta();
}

KorParamShapeSequencer::~KorParamShapeSequencer() = default;

void KorParamShapeSequencer::attachTargets (const Steps& stepParameters, KorParamShapeSeqShape* shapeParameter)
{
    steps = stepParameters;
    shape = shapeParameter;
}

// Choosing the pattern that is already loaded does nothing, so steps edited by hand survive it and
// a second choice of 100 draws no new values. Before `attachTargets` the shape is null and only
// the pattern's own value is stored.
void KorParamShapeSequencer::applyValue (float normalised)
{
    // `plain()` below reads what this call stores, so it has to come first.
    KorParamSelector::applyValue (normalised);

    // Rounded, not truncated: n x 100 in float falls just below some whole numbers (53, 59).
    const auto pattern = (int) (plain() + 0.5);
    if (pattern == currentPattern.load (std::memory_order_relaxed) || shape == nullptr)
        return;

    currentPattern.store (pattern, std::memory_order_relaxed);

    if (pattern == randomPattern)
    {
        juce::Random random;
        random.setSeedRandomly();

        for (auto* step : steps)
            step->setValue (random.nextFloat());

        shape->setValue (random.nextFloat());
    }
    else
    {
        // The cells are normalised, as `setValue` expects: a cell of 0.75 gives a step of 0.5 on
        // its -1 to 1 range. Pattern 100 has no row here; the branch above takes it.
        const auto& row = SequencerPatternTable::rows[(size_t) pattern];

        for (size_t i = 0; i < steps.size(); ++i)
            steps[i]->setValue ((float) row[i]);

        shape->setValue ((float) row[SequencerPatternTable::shapeColumn]);
    }

    notice.trigger();
}

void KorParamShapeSequencer::notifyHost()
{
    // Sends the values held at this moment, so two pattern choices before one tick are both
    // reported with the last values. The shape needs no null check because the notice is triggered
    // only past the one in `applyValue`.
    for (auto* step : steps)
        step->sendValueChangedMessageToListeners (step->getValue());

    shape->sendValueChangedMessageToListeners (shape->getValue());
}

juce::String KorParamShapeSequencer::getText (float normalised, int maxLength) const
{
    if (normalised == 1.0f)
        return cut ("random", maxLength);

    return cut (juce::String (juce::roundToInt (normalised * 100.0f)), maxLength);
}

float KorParamShapeSequencer::getValueForText (const juce::String& text) const
{
    if (text.trim().equalsIgnoreCase ("random"))
        return 1.0f;

    // The extra 0.1 keeps the value clear of the edge below a whole number: "53" gives 0.531,
    // plain 53.1, which rounds to pattern 53. From "100" up the clamp gives 1, the random pattern.
    return std::clamp (((float) readIntegerPrefix (text) + 0.1f) * 0.01f, 0.0f, 1.0f);
}

//==============================================================================
KorParamShapeSeqStep::KorParamShapeSeqStep (const juce::String& name, const juce::String& label,
                                            std::atomic<double>* stepMirror, int index)
    : KorParam (name, label, KorParamRange (-1.0, 1.0), 2.0 * SequencerPatternTable::rows[0][(size_t) index] - 1.0),
      mirror (stepMirror),
      stepIndex (index)
{
    // The base class knows nothing of the cell, so the default is copied here; without it the cell
    // would keep its old content until the first change. The cell must outlive the step.
    mirror->store (plain(), std::memory_order_relaxed);
}

void KorParamShapeSeqStep::applyValue (float normalised)
{
    KorParam::applyValue (normalised);
    mirror->store (plain(), std::memory_order_relaxed);
}

//==============================================================================
KorParamShapeSeqShape::KorParamShapeSeqShape (const juce::String& name, const juce::String& label)
    : KorParam (name, label, KorParamRange (-1.0, 1.0), -1.0)
{
}

juce::String KorParamShapeSeqShape::getText (float normalised, int maxLength) const
{
    // 0.625 gives 250, so bank 2 and "C 50". The clamp keeps the top value, 400, in the last bank
    // as "D 100".
    const auto position = (int) (normalised * 400.0f);
    const auto bank = std::clamp (position / 100, 0, 3);
    return cut (juce::String::charToString ((juce::juce_wchar) ('A' + bank)) + " "
                    + juce::String (position - 100 * bank),
                maxLength);
}

float KorParamShapeSeqShape::getValueForText (const juce::String& text) const
{
    const auto compact = text.removeCharacters (" ");
    const auto bankLetter = juce::CharacterFunctions::toUpperCase (compact[0]);
    // Undoes `getText`: "C 50" and "c50" both give 200 + 50, so 0.625.
    const auto bankOffset = (bankLetter >= 'A' && bankLetter <= 'D') ? 100 * (int) (bankLetter - 'A') : 0;
    const auto number = readNumber (compact.substring (1));

    return std::max ((float) ((number + bankOffset) / 400.0), 0.0f);
}

//==============================================================================
KorParamShapeSeqRate::KorParamShapeSeqRate (const juce::String& name, const juce::String& label,
                                            const KorParamOnOff* sync, float defaultValue)
    : KorParam (name, label, (double) defaultValue), tempoSync (sync)
{
}

const juce::StringArray& KorParamShapeSeqRate::rateNames()
{
    // The order is the scale: entry n sits at n / 26, so "1/4", entry 14, is at about 0.538.
    // Moving or adding a name changes what a given rate value means.
    static const juce::StringArray names { "32",     "16",     "12",    "8",      "6",      "4",      "3",
                                           "2",      "1",      "1 t",   "1/2 d",  "1/2",    "1/2 t",  "1/4 d",
                                           "1/4",    "1/4 t",  "1/8 d", "1/8",    "1/8 t",  "1/16 d", "1/16",
                                           "1/16 t", "1/32 d", "1/32",  "1/32 t", "1/64 d", "1/64" };
    return names;
}

juce::String KorParamShapeSeqRate::getText (float normalised, int maxLength) const
{
    if (tempoSync->plain() > 0.0)
        return cut (rateNames()[(int) (normalised * 26.0f + 0.01f)], maxLength);

    const auto hertz = normalised * normalised * normalised * normalised * 220.5f;
    // Cuts to four characters without rounding again: 0.5 gives "13.78", shown as 13.7, and 1
    // gives "220.50", cut to "220." and then, without its point, 220.
    auto number = juce::String ((double) hertz, 2).substring (0, 4);
    if (number.endsWithChar ('.'))
        number = number.dropLastCharacters (1);

    return cut (number + " Hz", maxLength);
}

float KorParamShapeSeqRate::getValueForText (const juce::String& text) const
{
    float position;

    if (tempoSync->plain() > 0.0)
    {
        auto asDivision = text;
        // Forms with a leading zero go first; replacing ".5" before "0.5" would turn "0.5" into
        // "01/2".
        for (const auto& [decimal, fraction] : { std::pair { "0.5", "1/2" },
                                                 { "0.25", "1/4" },
                                                 { "0.125", "1/8" },
                                                 { "0.0625", "1/16" },
                                                 { "0.03125", "1/32" },
                                                 { ".5", "1/2" },
                                                 { ".25", "1/4" },
                                                 { ".125", "1/8" },
                                                 { ".0625", "1/16" },
                                                 { ".03125", "1/32" } })
            asDivision = asDivision.replace (decimal, fraction);

        const auto& names = rateNames();
        const auto named = names.indexOf (asDivision, true);

        if (named >= 0)
        {
            position = (float) named / 26.0f;
        }
        else
        {
            // A bare number of whole notes goes to the nearest table entry at or above it.
            const auto wholeNotes = readNumber (text);
            const auto nearest = [&names] (const char* name) { return (float) names.indexOf (name) / 26.0f; };

            if (wholeNotes > 24.0)
                position = nearest ("32");
            else if (wholeNotes > 13.0)
                position = nearest ("16");
            else if (wholeNotes > 9.0)
                position = nearest ("12");
            else if (wholeNotes > 6.0)
                position = nearest ("8");
            else if (wholeNotes > 1.0)
                position = nearest ("4");
            else
                position = -1.0f / 26.0f;
        }
    }
    else
    {
        position = (float) std::pow (readNumber (text) / 220.0, 0.25);
    }

    // Written as a comparison, this also turns NaN into 0, which `pow` gives for a negative
    // frequency.
    return position > 0.0f ? position : 0.0f;
}

//==============================================================================
KorParamShapeSeqNSteps::KorParamShapeSeqNSteps (const juce::String& name, const juce::String& label)
    : KorParamSelector (name, 16, 15, label)
{
    // From here `index()` gives the length itself, 1 to 16, not a position counted from 0.
    setRange (KorParamRange (1.0, 16.0));
    setNumSteps (16);
}

juce::String KorParamShapeSeqNSteps::getText (float normalised, int maxLength) const
{
    return cut (juce::String ((int) (normalised * 15.0f + 1.0f + 0.5f)), maxLength);
}

float KorParamShapeSeqNSteps::getValueForText (const juce::String& text) const
{
    return (float) (readIntegerPrefix (text) - 1) / 15.0f;
}

//==============================================================================
KorParamSeqSwing::KorParamSeqSwing (const juce::String& name, const juce::String& label)
    : KorParam (name, label, KorParamRange (-0.9, 0.9), 0.0)
{
}

juce::String KorParamSeqSwing::getText (float normalised, int maxLength) const
{
    // Rounded, since 0.9 x 100 may land just below 90 in float.
    const auto percent = std::nearbyint ((double) toPlain (getRange(), normalised) * 100.0);
    return cut (juce::String ((int) percent) + " %", maxLength);
}

float KorParamSeqSwing::getValueForText (const juce::String& text) const
{
    return std::clamp (toNormalised (getRange(), (float) (readNumber (text) / 100.0)), 0.0f, 1.0f);
}
