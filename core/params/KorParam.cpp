/*
 * Carries a parameter's value between the host's 0..1 and the plain units in which it is stored.
 * Incoming values pass through `setValue`, which makes them finite and in range, then through the
 * virtual `applyValue`, where a subclass can add limits or side effects, and end in `storePlain`.
 * Changes made in plain units are first compared with the current value, then take the same path
 * and inform the listeners. The free functions at the end format numbers as short texts and read
 * them back.
 */
#include "core/params/KorParam.h"

#include <cmath>
#include <cstdlib>

namespace
{
juce::String idFrom (const juce::String& name, const juce::String& idOverride)
{
    return idOverride.isNotEmpty() ? idOverride : name;
}
} // namespace

KorParam::KorParam (const juce::String& name, const juce::String& label, double defaultPlain,
                    const juce::String& idOverride)
    : KorParam (name, label, KorParamRange (0.0, 1.0), defaultPlain, idOverride)
{
}

// The initial value goes straight into the atomic, not through `applyValue`, so construction sets
// off no side effect of a subclass.
KorParam::KorParam (const juce::String& name, const juce::String& label, KorParamRange plainRange, double defaultPlain,
                    const juce::String& idOverride)
    : juce::AudioProcessorParameterWithID (juce::ParameterID (idFrom (name, idOverride), 1), name,
                                           juce::AudioProcessorParameterWithIDAttributes().withLabel (label)),
      value (defaultPlain),
      defaultValue (defaultPlain),
      ownRange (plainRange)
{
}

KorParam::~KorParam() = default;

float KorParam::getValue() const
{
    // Clamped for the moment in which a meta knob's range has switched and its value has not yet
    // followed: the host never sees a value outside 0..1.
    return std::clamp (toNormalised (getRange(), (float) plain()), 0.0f, 1.0f);
}

void KorParam::setValue (float normalised)
{
    // Hosts, presets and states may send anything; the subclasses index tables with what they get.
    if (! std::isfinite (normalised))
        normalised = getDefaultValue();

    applyValue (std::clamp (normalised, 0.0f, 1.0f));
}

void KorParam::applyValue (float normalised)
{
    storePlain ((double) toPlain (getRange(), normalised));
}

float KorParam::getDefaultValue() const
{
    return toNormalised (getRange(), (float) defaultValue);
}

int KorParam::getNumSteps() const
{
    return numSteps;
}

// A step count of 0, the initial one, means a continuous value; 2 makes the parameter boolean as
// well as discrete.
bool KorParam::isDiscrete() const
{
    return numSteps > 1;
}

bool KorParam::isBoolean() const
{
    return numSteps == 2;
}

juce::String KorParam::getText (float normalised, int maxLength) const
{
    return cut (juce::String ((double) toPlain (getRange(), normalised), getNumDecimals()), maxLength);
}

float KorParam::getValueForText (const juce::String& text) const
{
    return toNormalised (getRange(), (float) readNumber (text));
}

bool KorParam::isAutomatable() const
{
    return automatable;
}

bool KorParam::isMetaParameter() const
{
    return meta;
}

void KorParam::setPlainValueNotifyingHost (float plainValue)
{
    if ((float) plain() == plainValue)
        return;

    const auto normalised = std::clamp (toNormalised (getRange(), plainValue), 0.0f, 1.0f);
    setValue (normalised);
    sendValueChangedMessageToListeners (normalised);
}

void KorParam::setPlainValueAsGesture (float plainValue)
{
    if ((float) plain() == plainValue)
        return;

    const auto normalised = std::clamp (toNormalised (getRange(), plainValue), 0.0f, 1.0f);
    // A host takes what arrives between begin and end as one edit, so the value message has to lie
    // inside the pair.
    beginChangeGesture();
    setValue (normalised);
    sendValueChangedMessageToListeners (normalised);
    endChangeGesture();
}

// The step is in plain units: on a range of 0 to 2400, a step of 1 from 200 asks for 201. At 2400
// the clamp gives 2400 again, which compares equal, so no gesture is opened.
void KorParam::nudge (int step)
{
    const auto stepped = std::clamp (plain() + step, lowestOf (getRange()), highestOf (getRange()));
    setPlainValueAsGesture ((float) stepped);
}

void KorParam::setLocked (bool shouldBeLocked)
{
    // Stored before the callbacks, so that a listener which reads `isLocked` sees the new state.
    locked.store (shouldBeLocked, std::memory_order_relaxed);

    const juce::ScopedLock sl (listenerLock);
    for (auto* listener : lockListeners)
        listener->lockChanged();
}

void KorParam::addLockListener (LockListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    lockListeners.insert (listener);
}

// Shares the lock with the loop in `setLocked`: called from another thread, it waits for a running
// loop to finish, and the listener can be destroyed afterwards. Inside `lockChanged` the
// re-entrant lock would not stop it from erasing the element on which the loop stands.
void KorParam::removeLockListener (LockListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    lockListeners.erase (listener);
}

juce::String KorParam::cut (const juce::String& text, int maxLength)
{
    return maxLength > 0 ? text.substring (0, maxLength) : text;
}

//==============================================================================
juce::String formatSignificant (double value, int decimals)
{
    const juce::String text (value, decimals);
    // The length follows the rounded text, not `value`: 99.996 with 2 decimals becomes "100.00"
    // and is cut to "100", where the raw value would have left "100.". A tiny negative value that
    // rounds to zero loses its sign here too.
    const auto readBack = (float) text.getDoubleValue();

    if (readBack == 0.0f)
        return "0.00";

    auto length = std::abs (readBack) < 100.0f ? 4 : 3;
    if (readBack < 0.0f)
        ++length;

    return text.substring (0, length);
}

juce::String formatSignificant (float value, int decimals)
{
    return formatSignificant ((double) value, decimals);
}

double readNumber (const juce::String& text)
{
    return text.getDoubleValue();
}

int readIntegerPrefix (const juce::String& text)
{
    // `long` may be wider than `int`, so the clamp comes before the cast: "99999999999" gives
    // 2147483647 and does not wrap.
    const auto parsed = std::strtol (text.toRawUTF8(), nullptr, 10);
    return (int) std::clamp (parsed, (long) std::numeric_limits<int>::min(), (long) std::numeric_limits<int>::max());
}
