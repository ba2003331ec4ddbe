#pragma once

#include "core/params/KorParamRange.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <set>

/** The base of every host parameter.

    The value is kept in plain units, the units that the DSP works in, as a double that any thread may
    read without a lock (`plain`). The host and the framework only ever see the normalised value 0 to 1;
    the conversion goes through the float copies of `range`.

    Subclasses give a kind of parameter its range, step count, texts and side effects by overriding
    `setValue`, `getText`, `getValueForText` and, in one family, `getLabel`. */
class KorParam : public juce::AudioProcessorParameterWithID
{
public:
    /** Told whenever `setLocked` runs, even when the flag stays the same. */
    class LockListener
    {
    public:
        virtual ~LockListener() = default;
        virtual void lockChanged() = 0;
    };

    /** Range 0 to 1. The parameter ID is `idOverride` when it is not empty, else `name`. */
    KorParam (const juce::String& name, const juce::String& label, double defaultValue,
              const juce::String& idOverride = {});
    KorParam (const juce::String& name, const juce::String& label, KorParamRange range, double defaultValue,
              const juce::String& idOverride = {});
    ~KorParam() override;

    // Host side: normalised values.
    float getValue() const override;
    /** Every value from outside (host, preset, saved state, typed text) enters here: it is clamped to
        0..1, a non-finite one is replaced by the default, and `applyValue` stores it. No notification. */
    void setValue (float normalised) final;
    float getDefaultValue() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override;
    bool isBoolean() const override;
    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
    bool isAutomatable() const override;
    bool isMetaParameter() const override;

    /** Sets a plain value through `setValue` and tells the host; does nothing when the value is the same
        (compared as floats). For controls whose drag gesture is already open. */
    virtual void setPlainValueNotifyingHost (float plainValue);
    /** As `setPlainValueNotifyingHost`, inside one change gesture. No gesture when nothing changes. */
    virtual void setPlainValueAsGesture (float plainValue);

    /** Plain value + step, clamped to the range, written as one gesture. */
    void nudge (int step);

    /** The plain value; lock-free, for any thread. */
    double plain() const noexcept { return value.load (std::memory_order_relaxed); }
    /** Where the plain value lives, for watchers that poll it (`ParamUpdater`). */
    const std::atomic<double>& plainSource() const noexcept { return value; }
    double plainDefault() const noexcept { return defaultValue; }
    const KorParamRange& getRange() const noexcept { return *range.load (std::memory_order_acquire); }

    /** The normalised value of a plain one, through the float copies of the range; not clamped. */
    float normalise (double plainValue) const noexcept { return toNormalised (getRange(), (float) plainValue); }
    /** The plain value of a normalised one, as `setValue` computes it. */
    double denormalise (float normalised) const noexcept { return (double) toPlain (getRange(), normalised); }

    void disableAutomation() noexcept { automatable = false; }

    /** The decimals of the value's text, where the kind's text rule uses them (2 unless set). An editor
        may change them while a host reads the text on another thread. */
    void setNumDecimals (int decimals) noexcept { numDecimals.store (decimals, std::memory_order_relaxed); }
    int getNumDecimals() const noexcept { return numDecimals.load (std::memory_order_relaxed); }

    /** Sets the preset lock and tells every lock listener, under the listener lock. A listener must not
        add or remove lock listeners from inside `lockChanged`. */
    void setLocked (bool shouldBeLocked);
    bool isLocked() const noexcept { return locked.load (std::memory_order_relaxed); }
    void addLockListener (LockListener* listener);
    void removeLockListener (LockListener* listener);

    /** Raised by a preset load that set the value silently, lowered once the host has been told. */
    bool wasChangedByPreset() const noexcept { return changedByPreset.load (std::memory_order_relaxed); }
    void setChangedByPreset (bool changed) noexcept { changedByPreset.store (changed, std::memory_order_relaxed); }

protected:
    /** Stores n x length + start (in float). Subclasses add their side effects here; `normalised` lies
        in 0..1. */
    virtual void applyValue (float normalised);

    /** Stores a plain value as it stands; for subclasses' `applyValue`. */
    void storePlain (double plainValue) noexcept { value.store (plainValue, std::memory_order_relaxed); }
    /** During construction only. */
    void setRange (KorParamRange newRange) noexcept { ownRange = newRange; }
    /** Switches to another range at any time, from any thread: readers see the old or the new one whole.
        The range must outlive the parameter. */
    void switchRange (const KorParamRange& newRange) noexcept { range.store (&newRange, std::memory_order_release); }
    void setDefaultPlain (double plainDefault) noexcept { defaultValue = plainDefault; }
    void setNumSteps (int steps) noexcept { numSteps = steps; }
    void makeMeta() noexcept { meta = true; }

    /** Cuts a text to maxLength characters when maxLength > 0. */
    static juce::String cut (const juce::String& text, int maxLength);

private:
    std::atomic<double> value;
    double defaultValue;
    KorParamRange ownRange;
    std::atomic<const KorParamRange*> range { &ownRange };
    int numSteps = 0;
    juce::CriticalSection listenerLock;
    std::set<LockListener*> lockListeners;
    std::atomic<int> numDecimals { 2 };
    bool automatable = true;
    bool meta = false;
    std::atomic<bool> locked { false };
    std::atomic<bool> changedByPreset { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorParam)
};

/** The short numeric text of a value that many parameters show: the value with `decimals` decimals,
    cut to four characters (three from 100 up), one more for a minus sign; "0.00" for zero.
    12.345 gives "12.3", 5 gives "5.00", 123.4 gives "123", -50 with 1 decimal gives "-50.0". */
juce::String formatSignificant (double value, int decimals);
juce::String formatSignificant (float value, int decimals);

/** A text read as a number the framework's way: leading blanks, sign, the longest number that follows
    ("2.5 KHz" reads 2.5); "inf" and "nan" are understood; a text without a number reads 0. */
double readNumber (const juce::String& text);

/** The integer prefix of a text, as the C library reads it ("12.7" reads 12, "abc" reads 0). */
int readIntegerPrefix (const juce::String& text);
