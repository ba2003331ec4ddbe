/*
 * Turns a Scala file, a stored state or the built-in equal temperament into a table of one
 * frequency ratio per MIDI note, relative to a root note. Loading a file yields degrees in cents,
 * which buildFrequencyTable must then spread over the notes; a stored state brings the finished
 * table, from which the degrees are recovered. Microtuning keeps the scale, its name and
 * description under a lock, and adoptScale copies the numbers into atomics that the conversions
 * read without locking. Changes made after construction end with retune, outside the lock, except
 * for a plain reset.
 */
#include "core/midi/Microtuning.h"

#include "core/util/TextFiles.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace
{
// These keys are the format of saved states, shared by writeState and readState; renaming one
// makes existing states unreadable.
constexpr auto nameKey = "Microtuning-Name";
constexpr auto descriptionKey = "Microtuning-Description";
constexpr auto rootNoteKey = "Microtuning-Root-Note";
constexpr auto rootFrequencyKey = "Microtuning-Root-Freq";
constexpr auto tableKey = "Microtuning-Midi-Table";

// The stored table: per note a record of two 32-bit integers, 0 and 3, then the ratio as a double.
constexpr size_t recordBytes = 16;
// 128 records of 16 bytes make 2048, the size that JUCE writes in front of the "." in its Base64
// text.
constexpr size_t tableBytes = TuningScale::numNotes * recordBytes;

// Scala files are a few kilobytes; anything far larger is not one.
constexpr juce::int64 maxScaleFileBytes = 1024 * 1024;

// Ratios and frequencies end up in divisions and logarithms, so zero, negative, infinite and NaN
// values are all turned down.
bool isUsableRatio (double ratio) noexcept
{
    return std::isfinite (ratio) && ratio > 0.0;
}

double centsToRatio (double cents) noexcept
{
    // 1200 cents give 2, an octave; 700 cents give about 1.4983.
    return std::exp2 (cents / 1200.0);
}

bool isClose (double a, double b) noexcept
{
    // The tolerance is relative, so low and high notes are judged alike; it absorbs the rounding
    // of a trip through log2 and exp2. A NaN on either side compares as not close.
    return std::abs (a - b) <= 1e-9 * std::max (std::abs (a), std::abs (b));
}

/** The count line's leading integer: an optional sign and digits, saturated well beyond any valid count. */
long long leadingInteger (const juce::String& text)
{
    auto p = text.getCharPointer();
    const auto negative = *p == '-';

    if (*p == '-' || *p == '+')
        ++p;

    long long value = 0;

    // The cap applies after each digit, so the product cannot overflow however long the number is.
    // "12 notes" gives 12, and text without a leading digit gives 0.
    for (; p.isDigit(); ++p)
        value = std::min (value * 10 + (*p - '0'), 1'000'000LL);

    return negative ? -value : value;
}

/** The number at the start of a word, read as getDoubleValue reads it but without its integer overflow on a long
    exponent: nothing numeric gives 0, a number beyond the range of a double gives NaN. */
double numberAtStart (const juce::String& word)
{
    const auto text = word.trimStart().toStdString();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    const auto* begin = text.data() + (text.starts_with ('+') ? 1 : 0);
    auto value = 0.0;

    if (std::from_chars (begin, text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();

    return value;
}

/** The word that starts a text, up to a blank or a tab. */
juce::String firstWord (const juce::String& text)
{
    return text.upToFirstOccurrenceOf (" ", false, false).upToFirstOccurrenceOf ("\t", false, false);
}

/** A pitch line in cents; non-finite when the line names no interval. A "!" starts a comment, even glued to the
    value. Only the first word counts, with a ratio's blanks around its "/" ("3 / 2"): a "." in it makes it
    cents, a "/" a ratio, and otherwise it is a whole-number ratio. */
double pitchInCents (const juce::String& line)
{
    const auto text = line.upToFirstOccurrenceOf ("!", false, false).trim();
    auto word = firstWord (text);

    if (! word.containsChar ('.'))
    {
        // Joins a ratio written with blanks. "3 / 2" starts as the word "3"; the slash makes it
        // "3/" and the remaining "2" completes "3/2". "3/ 2" already carries its slash and needs
        // just the last step.
        auto rest = text.substring (word.length()).trimStart();
        const auto startsWithDigit = [] (const juce::String& t) { return juce::CharacterFunctions::isDigit (t[0]); };

        // A blank before the slash joins only a denominator: "3 /comment" stays the ratio 3.
        if (! word.containsChar ('/') && rest.startsWithChar ('/') && startsWithDigit (rest.substring (1).trimStart()))
        {
            word << "/";
            rest = rest.substring (1).trimStart();
        }

        if (word.endsWithChar ('/'))
            word << firstWord (rest);
    }

    if (word.containsChar ('.'))
        return numberAtStart (word);

    const auto ratio = word.containsChar ('/') ? numberAtStart (word.upToFirstOccurrenceOf ("/", false, false))
                                                     / numberAtStart (word.fromFirstOccurrenceOf ("/", false, false))
                                               : numberAtStart (word);

    // "3/2" gives about 701.955 cents and "2" gives 1200. A zero or unreadable numerator gives
    // minus infinity and a zero denominator infinity or NaN, which the caller rejects. The sign of
    // a ratio is dropped.
    return 1200.0 * std::log2 (std::abs (ratio));
}

// Shifting out one byte at a time makes the stored form independent of the machine's byte order: 3
// in four bytes becomes 3, 0, 0, 0.
void writeLittleEndian (std::uint8_t* destination, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        destination[i] = static_cast<std::uint8_t> (value >> (8 * i));
}

std::uint64_t readLittleEndian (const std::uint8_t* source, int bytes)
{
    std::uint64_t value = 0;

    // The byte is widened to 64 bits before the shift, since shifts of up to 56 would not fit an
    // int.
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t { source[i] } << (8 * i);

    return value;
}

juce::String encodeTable (const std::array<double, TuningScale::numNotes>& ratios)
{
    juce::MemoryBlock block (tableBytes, true);
    auto* bytes = static_cast<std::uint8_t*> (block.getData());

    for (size_t note = 0; note < ratios.size(); ++note)
    {
        auto* record = bytes + note * recordBytes;
        writeLittleEndian (record, 0, 4);
        writeLittleEndian (record + 4, 3, 4);
        writeLittleEndian (record + 8, std::bit_cast<std::uint64_t> (ratios[note]), 8);
    }

    return block.toBase64Encoding();
}

/** The ratios of a stored table, or nothing unless it holds exactly 128 records of usable ratios. */
std::optional<std::array<double, TuningScale::numNotes>> decodeTable (const juce::String& text)
{
    // The size before the "." is checked first: decoding would allocate whatever it claims.
    if (text.upToFirstOccurrenceOf (".", false, false) != juce::String (tableBytes))
        return std::nullopt;

    juce::MemoryBlock block;

    if (! block.fromBase64Encoding (text) || block.getSize() != tableBytes)
        return std::nullopt;

    std::array<double, TuningScale::numNotes> ratios {};
    const auto* bytes = static_cast<const std::uint8_t*> (block.getData());

    for (size_t note = 0; note < ratios.size(); ++note)
    {
        // Bytes 0 to 7 of the record are skipped, so the two integers have no influence on whether
        // a table is accepted.
        ratios[note] = std::bit_cast<double> (readLittleEndian (bytes + note * recordBytes + 8, 8));

        // One unusable ratio discards the whole table, so callers get either a complete one or
        // nothing.
        if (! isUsableRatio (ratios[note]))
            return std::nullopt;
    }

    return ratios;
}
} // namespace

//==============================================================================
void TuningScale::setDefault()
{
    name = "Chromatic";
    description = "12 Note Equal tempered scale";
    degreeCount = 12;

    // Degrees hold the steps above the root and leave out the unison: index 0 is 100 cents and
    // index 11 is 1200, the period.
    for (int i = 0; i < degreeCount; ++i)
        degrees[static_cast<size_t> (i)] = 100.0 * (i + 1);

    // With root 69 at 440 Hz, note 60 gets the ratio 2^(-9/12), about 0.5946, and so 261.63 Hz.
    buildFrequencyTable (69);
    rootFrequency = 440.0;
}

bool TuningScale::loadFromFile (const juce::File& file)
{
    if (! file.hasFileExtension ("scl"))
        return false;

    // Only a regular file, and never more than the limit: a pipe or a device reports no size and never ends.
    const auto text = TextFiles::read (file, maxScaleFileBytes);

    if (! text.has_value())
        return false;

    juce::StringArray lines;
    lines.addLines (juce::String::fromUTF8 (text->data(), static_cast<int> (text->size())));
    return loadFromLines (file.getFileNameWithoutExtension(), lines);
}

// Parses into locals and assigns the members after the last check, so a rejected file leaves the
// scale as it was. The ratios are not touched here: the caller has to run buildFrequencyTable
// before the new degrees take effect.
bool TuningScale::loadFromLines (const juce::String& scaleName, const juce::StringArray& lines)
{
    enum class ParseState
    {
        description,
        pitchCount,
        pitches,
        complete
    };

    auto state = ParseState::description;
    juce::String newDescription;
    std::array<double, numNotes> newDegrees {};
    auto pitchCount = 0;
    auto pitchesRead = 0;

    for (const auto& rawLine : lines)
    {
        const auto line = rawLine.trim();

        // Comment lines are skipped in every state and do not advance it. Blank lines do count:
        // one can be an empty description, but among the pitches it fails the load.
        if (line.startsWithChar ('!'))
            continue;

        switch (state)
        {
            case ParseState::description:
                newDescription = line;
                state = ParseState::pitchCount;
                break;

            case ParseState::pitchCount:
            {
                const auto count = leadingInteger (line);

                // Checked before the cast to int and before any pitch is stored, which keeps
                // pitchesRead within newDegrees.
                if (count < 0 || count > maxPitches)
                    return false;

                pitchCount = static_cast<int> (count);
                // A count of 0 completes at once, because the comparison that ends the pitch list
                // runs only after a pitch has been read.
                state = pitchCount == 0 ? ParseState::complete : ParseState::pitches;
                break;
            }

            case ParseState::pitches:
            {
                const auto cents = pitchInCents (line);

                if (! std::isfinite (cents))
                    return false;

                newDegrees[static_cast<size_t> (pitchesRead++)] = cents;

                if (pitchesRead == pitchCount)
                    state = ParseState::complete;

                break;
            }

            // Whatever follows the last announced pitch is ignored.
            case ParseState::complete: break;
        }
    }

    // Reached when the lines ran out before the description, the count or all the pitches were
    // read.
    if (state != ParseState::complete)
        return false;

    // The remap has one slot per semitone of the period, and the table room for 127 of them.
    if (pitchCount > 0 && std::round (newDegrees[static_cast<size_t> (pitchCount - 1)] / 100.0) > maxSlots)
        return false;

    name = scaleName;
    description = newDescription;
    degreeCount = pitchCount;
    degrees = newDegrees;
    return true;
}

void TuningScale::buildFrequencyTable (int newRootNote)
{
    rootNote = std::clamp (newRootNote, 0, numNotes - 1);

    // The last degree is the period, and its size sets the number of slots, not the number of
    // pitches: 1200 cents make 12 slots, a 3/1 of 1901.955 cents makes 19. A last degree below 50
    // cents, or a negative one, leaves none.
    const auto slotCount =
        degreeCount <= 0
            ? 0
            : std::clamp (static_cast<int> (std::round (degrees[static_cast<size_t> (degreeCount - 1)] / 100.0)), 0,
                          maxSlots);

    // Each semitone slot takes the degree strictly nearest to it, the unison when none is nearer.
    std::array<double, numNotes> slots {};

    for (int d = 0; d < degreeCount; ++d)
    {
        const auto degree = degrees[static_cast<size_t> (d)];

        for (int j = 1; j <= slotCount; ++j)
        {
            auto& slot = slots[static_cast<size_t> (j - 1)];

            // Slots start at 0 cents, and a tie keeps the earlier degree. With pitches at 240,
            // 480, 720, 960 and 1200, slot 1 stays at the unison, slots 2 and 3 both take 240, and
            // slot 6 keeps 480 although 720 is equally far from 600.
            if (std::abs (100.0 * j - degree) < std::abs (100.0 * j - slot))
                slot = degree;
        }
    }

    // The remapped slots replace the loaded degrees, so a later call with another root starts from
    // these.
    degreeCount = slotCount;
    degrees = slots;

    // Without a slot there is no period to step by; every note then sounds at the root frequency.
    if (slotCount == 0)
    {
        ratios.fill (1.0);
        return;
    }

    const auto degreeRatio = [this] (int slot) { return centsToRatio (degrees[static_cast<size_t> (slot)]); };
    const auto period = degreeRatio (slotCount - 1);

    ratios[static_cast<size_t> (rootNote)] = 1.0;

    // Upward through the slots, one period further after the last; downward the same in reverse.
    auto factor = 1.0;

    // In the default scale, note 70 uses slot 0 and note 81 uses slot 11, which is the period, for
    // a ratio of 2. The factor then doubles, and note 82 starts again at slot 0.
    for (int note = rootNote + 1, slot = 0; note < numNotes; ++note)
    {
        ratios[static_cast<size_t> (note)] = factor * degreeRatio (slot);

        if (++slot == slotCount)
        {
            slot = 0;
            factor *= period;
        }
    }

    factor = 1.0 / period;

    // Going down, slot 0 stands for the unison, so slot s reads degree s - 1. In the default scale
    // note 68 gets 2^(11/12) / 2, about 0.9439, and note 57 reaches slot 0 with exactly one half,
    // after which the factor drops by another period.
    for (int note = rootNote - 1, slot = slotCount - 1; note >= 0; --note)
    {
        ratios[static_cast<size_t> (note)] = factor * (slot == 0 ? 1.0 : degreeRatio (slot - 1));

        if (--slot < 0)
        {
            slot = slotCount - 1;
            factor /= period;
        }
    }
}

// The given ratios are kept exactly; the degrees are worked out from them so that the root can be
// moved later. The root must be set first because the search is aligned to it. If no period fits,
// the previous degrees stay.
void TuningScale::setTable (int newRootNote, const std::array<double, numNotes>& newRatios)
{
    rootNote = std::clamp (newRootNote, 0, numNotes - 1);
    ratios = newRatios;
    recoverDegreesFromTable();
}

bool TuningScale::recoverDegreesFromTable()
{
    // The shortest period of whole semitones after which the table repeats, with the degrees read off one
    // period of it; accepted only if building from them gives the table back.
    for (int period = 1; period <= maxSlots; ++period)
    {
        // The lowest note a whole number of periods away from the root, so the degrees read from
        // it line up with the root. Root 69 and period 12 give base 9, and the degrees come from
        // notes 10 to 21.
        const auto base = rootNote % period;

        if (base + period >= numNotes)
            continue;

        const auto periodRatio = ratios[static_cast<size_t> (base + period)] / ratios[static_cast<size_t> (base)];
        auto repeats = isUsableRatio (periodRatio);

        // Every pair of notes one period apart must show the same ratio. An equal-tempered table
        // already passes with period 1, so the default scale comes back as a single degree of 100
        // cents.
        for (int note = 0; repeats && note + period < numNotes; ++note)
            repeats =
                isClose (ratios[static_cast<size_t> (note + period)] / ratios[static_cast<size_t> (note)], periodRatio);

        if (! repeats)
            continue;

        auto candidate = *this;
        candidate.degreeCount = period;

        for (int slot = 1; slot <= period; ++slot)
            candidate.degrees[static_cast<size_t> (slot - 1)] =
                1200.0 * std::log2 (ratios[static_cast<size_t> (base + slot)] / ratios[static_cast<size_t> (base)]);

        // buildFrequencyTable overwrites the candidate's degrees with its remapped slots, so the
        // ones read from the table are set aside first.
        const auto recovered = candidate;
        candidate.buildFrequencyTable (rootNote);

        // Repetition is not enough, since the remap works in semitone slots. In a table rising 30
        // cents a note, period 1 rounds to no slot, rebuilds as all 1.0 and is dropped.
        if (std::equal (ratios.begin(), ratios.end(), candidate.ratios.begin(), isClose))
        {
            degreeCount = recovered.degreeCount;
            degrees = recovered.degrees;
            return true;
        }
    }

    return false;
}

//==============================================================================
Microtuning::Microtuning()
{
    for (auto& ratio : publishedRatios)
        ratio.store (1.0, std::memory_order_relaxed);

    // The plain reset is used here, so construction announces no change.
    reset();
}

bool Microtuning::loadScale (const juce::File& file, int rootNote)
{
    TuningScale candidate;

    {
        const juce::ScopedLock sl (lock);
        // Starting from a copy carries the root frequency through the load, as a scale file does
        // not set one.
        candidate = scale;
    }

    const auto loaded = candidate.loadFromFile (file); // outside the lock: it reads the disk

    // A failed load falls back to the default scale with root 69 and 440 Hz, ignoring the
    // requested root note; the false result reports it.
    if (loaded)
        candidate.buildFrequencyTable (rootNote);
    else
        candidate.setDefault();

    {
        const juce::ScopedLock sl (lock);
        scale = candidate;
        adoptScale();
    }

    retune();
    return loaded;
}

// Restores and publishes the default without announcing it; resetAndRetune does both.
void Microtuning::reset()
{
    const juce::ScopedLock sl (lock);
    scale.setDefault();
    adoptScale();
}

void Microtuning::resetAndRetune()
{
    reset();
    retune();
}

void Microtuning::setRootNote (int note)
{
    {
        const juce::ScopedLock sl (lock);
        // The root frequency stays and moves to the new note: in the default scale, choosing note
        // 60 makes that note sound at 440 Hz.
        scale.buildFrequencyTable (note);
        adoptScale();
    }

    retune();
}

void Microtuning::setRootFrequency (double frequency)
{
    // An unusable value is ignored without a notification, and the current frequency remains.
    if (! isUsableRatio (frequency))
        return;

    {
        const juce::ScopedLock sl (lock);
        scale.rootFrequency = frequency;
        adoptScale();
    }

    retune();
}

//==============================================================================
void Microtuning::writeState (json& state) const
{
    const juce::ScopedLock sl (lock);

    // The string keys below need an object; any other kind of value is replaced, while the other
    // members of an existing object are kept.
    if (! state.is_object())
        state = json::object();

    state[nameKey] = name.toStdString();
    state[descriptionKey] = description.toStdString();
    state[rootNoteKey] = scale.rootNote;
    state[rootFrequencyKey] = static_cast<double> (scale.rootFrequency);
    // The whole table is stored, so a state can be restored without the scale file. The degrees
    // are not stored; readState recovers them from the table.
    state[tableKey] = encodeTable (scale.ratios).toStdString();
}

void Microtuning::readState (const json& state)
{
    const auto storedName = readJsonString (state, nameKey);

    if (! storedName.has_value())
        return;

    const auto storedDescription = readJsonString (state, descriptionKey);
    const auto rootNote = readJsonInteger (state, rootNoteKey, 0, numNotes - 1);
    const auto rootFrequency = readJsonNumber (state, rootFrequencyKey);
    const auto table = readJsonString (state, tableKey);

    // The state is taken whole or not at all: one missing entry or an unusable frequency leaves
    // the current tuning untouched. The table entry must exist even when it is empty.
    if (! storedDescription || ! rootNote || ! rootFrequency || ! isUsableRatio (*rootFrequency) || ! table)
        return;

    // A state without a table names the tuning and keeps the current table and root.
    std::optional<std::array<double, TuningScale::numNotes>> ratios;

    if (! table->empty())
    {
        ratios = decodeTable (juce::String::fromUTF8 (table->c_str()));

        if (! ratios.has_value())
            return;
    }

    {
        const juce::ScopedLock sl (lock);

        // The stored root note and frequency belong to the stored table and are adopted only
        // together with it.
        if (ratios.has_value())
        {
            scale.setTable (*rootNote, *ratios);
            scale.rootFrequency = *rootFrequency;
        }

        scale.name = juce::String::fromUTF8 (storedName->c_str());
        scale.description = juce::String::fromUTF8 (storedDescription->c_str());
        adoptScale();
    }

    retune();
}

//==============================================================================
double Microtuning::freqToNormalised (double frequency, int referenceNote, double octaveSpan) const noexcept
{
    const auto reference = publishedRatios[static_cast<size_t> (std::clamp (referenceNote, 0, numNotes - 1))].load (
                               std::memory_order_relaxed)
                           * getRootFrequency();
    // The reference maps to 0.5, octaveSpan octaves above it to 1 and as many below to 0. With a
    // reference of 440 Hz and a span of 5, 880 Hz gives 0.6. The result is not clamped.
    return (std::log2 (frequency / reference) / octaveSpan + 1.0) * 0.5;
}

double Microtuning::normalisedToFreq (double value, int referenceNote, double octaveSpan) const noexcept
{
    const auto reference = publishedRatios[static_cast<size_t> (std::clamp (referenceNote, 0, numNotes - 1))].load (
                               std::memory_order_relaxed)
                           * getRootFrequency();
    // The inverse of freqToNormalised: 0.6 with a span of 5 is one octave up, so 440 Hz becomes
    // 880 Hz.
    return reference * std::exp2 ((2.0 * value - 1.0) * octaveSpan);
}

double Microtuning::noteToNormalised (int note, int referenceNote, double octaveSpan) const noexcept
{
    const auto frequency =
        publishedRatios[static_cast<size_t> (std::clamp (note, 0, numNotes - 1))].load (std::memory_order_relaxed)
        * getRootFrequency();
    // The root frequency cancels out, leaving the ratio between the two notes; a note equal to its
    // reference gives 0.5 in any tuning.
    return freqToNormalised (frequency, referenceNote, octaveSpan);
}

juce::String Microtuning::getName() const
{
    // Held while the string is copied, since adoptScale can assign it from another thread.
    const juce::ScopedLock sl (lock);
    return name;
}

juce::String Microtuning::getDescription() const
{
    const juce::ScopedLock sl (lock);
    return description;
}

int Microtuning::getRootNote() const
{
    const juce::ScopedLock sl (lock);
    return scale.rootNote;
}

std::array<double, Microtuning::numNotes> Microtuning::getRatios() const noexcept
{
    std::array<double, numNotes> ratios {};

    // Each entry is read atomically, but the table as a whole is not: a call that overlaps
    // adoptScale can return a mix of old and new ratios.
    for (size_t note = 0; note < ratios.size(); ++note)
        ratios[note] = publishedRatios[note].load (std::memory_order_relaxed);

    return ratios;
}

// The caller holds the lock, which protects the scale and both strings; readers of the atomics do
// not take it. Call this after every change to the scale, or the conversions go on using the
// previous numbers.
void Microtuning::adoptScale()
{
    name = scale.name;
    description = scale.description;

    for (size_t note = 0; note < publishedRatios.size(); ++note)
        publishedRatios[note].store (scale.ratios[note], std::memory_order_relaxed);

    publishedRootFrequency.store (scale.rootFrequency, std::memory_order_relaxed);
}

// Called once the new values are published and the lock is released. tuningChanged runs at once on
// the calling thread, while the asynchronous update arrives later on the message thread, where
// several triggers can merge into one.
void Microtuning::retune()
{
    tuningChanged();
    changed.triggerAsyncUpdate();
}
