/*
 * Plays keys into a MidiNoteTracker and checks both what its listeners hear and what getVoice
 * reports. The fixture connects a Recorder that turns the callbacks into texts, so a test is
 * mostly a run of presses and releases followed by the expected list. To prove that playing does
 * not allocate, the global operator new is replaced for the whole program this file is linked
 * into, and counts while an AllocationWatch is alive on the calling thread.
 */
#include "core/midi/MidiNoteTracker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{
// Counts the allocations of the current thread while a test watches.
thread_local bool countingAllocations = false;
// One counter per thread, so allocations made elsewhere do not disturb the test and no atomics are
// needed.
thread_local int allocations = 0;

// Counts from zero between construction and destruction. Watches must not be nested on a thread:
// an inner one would restart the count and, when it ends, stop the counting for the outer one too.
struct AllocationWatch
{
    AllocationWatch()
    {
        allocations = 0;
        countingAllocations = true;
    }

    ~AllocationWatch() { countingAllocations = false; }

    int count() const { return allocations; }
};

/** Writes down what the tracker says, as short texts: "on 69", "off", "reset". */
struct Recorder : MidiMonoPolyListener
{
    // The tracker has a single voice, so its index must be 0. The velocity is kept apart from the
    // text, so that lists compare notes alone.
    void noteOn (int voice, int note, double velocity) override
    {
        EXPECT_EQ (voice, 0);
        events.push_back ("on " + std::to_string (note));
        lastVelocity = velocity;
    }

    void noteOff (int voice) override
    {
        EXPECT_EQ (voice, 0);
        events.push_back ("off");
    }

    void notesReset() override { events.push_back ("reset"); }
    void aftertouchChanged (int, int value) override { events.push_back ("touch " + std::to_string (value)); }
    void pitchWheelMoved (int) override {}
    void modWheelMoved (int) override {}
    void channelPressureChanged (int) override {}

    std::vector<std::string> take() { return std::exchange (events, {}); }

    std::vector<std::string> events;
    double lastVelocity = 0.0;
};

using Events = std::vector<std::string>;

struct Tracker : testing::Test
{
    Tracker()
    {
        tracker.addListener (&recorder);
        tracker.setReferenceNote (60);
        // Throws away anything the setup caused, so a test's first take() holds just its own
        // events.
        recorder.take();
    }

    void press (int note, float velocity = 0.5f) { tracker.noteOn (1, note, velocity); }
    void release (int note) { tracker.noteOff (1, note); }

    MidiNoteTracker tracker;
    Recorder recorder;
};

constexpr int A = 57, B = 59, C = 60;
} // namespace

// Every plain new in the program comes through here, also new[] in its default form, so it has to
// keep the standard contract: a non-null pointer even for size 0, and bad_alloc on failure.
void* operator new (std::size_t size)
{
    if (countingAllocations)
        ++allocations;

    // malloc (0) may return null, which would look like a lack of memory, so one byte is requested
    // instead.
    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}

// Must match the malloc above; both forms of delete give the memory back in the same way.
void operator delete (void* p) noexcept
{
    std::free (p);
}
// The compiler may pick this form when it knows the size, so it is replaced together with the
// other.
void operator delete (void* p, std::size_t) noexcept
{
    std::free (p);
}

TEST_F (Tracker, TheMostRecentHeldKeySounds)
{
    press (A);
    press (B);
    release (B);
    EXPECT_EQ (recorder.take(), (Events { "on 57", "on 59", "on 57" })) << "releasing B gives the voice back to A";
    EXPECT_EQ (tracker.getVoice().gate, 1.0);
    EXPECT_EQ (tracker.getVoice().note, A);

    release (A);
    EXPECT_EQ (recorder.take(), (Events { "off" }));
    EXPECT_EQ (tracker.getVoice().gate, 0.0);
    EXPECT_EQ (tracker.getVoice().note, A) << "the released note stays, for release stages";
}

TEST_F (Tracker, ReleasingAnOlderKeyChangesNothingAudible)
{
    press (A);
    press (B);
    recorder.take();

    // A is held but B sounds, so A just leaves the list. The release of B then finds no key to go
    // back to and ends the note.
    release (A);
    EXPECT_TRUE (recorder.take().empty());
    EXPECT_EQ (tracker.getVoice().note, B);

    release (B);
    EXPECT_EQ (recorder.take(), (Events { "off" }));
}

TEST_F (Tracker, EveryNoteOnRestartsTheNoteAndDoubleHeldKeysNeedTwoReleases)
{
    press (A, 0.25f);
    press (A, 0.75f);
    EXPECT_EQ (recorder.take(), (Events { "on 57", "on 57" }));
    EXPECT_DOUBLE_EQ (recorder.lastVelocity, 0.75);

    // Two presses left two entries for A, and this takes away one of them. The gate stays open and
    // the note is not started again.
    release (A);
    release (C); // not held
    EXPECT_TRUE (recorder.take().empty());
    EXPECT_EQ (tracker.getVoice().gate, 1.0);

    release (A);
    EXPECT_EQ (recorder.take(), (Events { "off" }));
}

TEST_F (Tracker, TheVoiceReturnsWithTheVelocityOfItsKey)
{
    press (A, 0.25f);
    press (B, 1.0f);
    // Velocity is stored with the key, so going back to A brings back its 0.25 and not the 1.0 of
    // B.
    release (B);
    EXPECT_DOUBLE_EQ (tracker.getVoice().velocity, 0.25);
    EXPECT_DOUBLE_EQ (recorder.lastVelocity, 0.25);
}

TEST_F (Tracker, ThePedalHoldsReleasesUntilItIsLifted)
{
    tracker.setSustainPedal (true);
    tracker.setSustainPedal (true); // twice changes nothing
    press (A);
    press (B);
    release (B);
    release (A);
    EXPECT_EQ (recorder.take(), (Events { "on 57", "on 59" }));
    EXPECT_EQ (tracker.getVoice().gate, 1.0);

    // B was released first, which gives the voice to A, and then A ends it. In the opposite order
    // A would leave silently and just "off" would be heard.
    tracker.setSustainPedal (false);
    EXPECT_EQ (recorder.take(), (Events { "on 57", "off" })) << "replayed in the order the keys were released";
    EXPECT_FALSE (tracker.isSustainPedalDown());
}

TEST_F (Tracker, AllNotesOffReleasesTheSoundingNote)
{
    // Sets up a held key, a pedal that is down and a release waiting for it, all of which
    // allNotesOff has to clear.
    tracker.setSustainPedal (true);
    press (A);
    press (B);
    release (A);
    recorder.take();

    tracker.allNotesOff();
    EXPECT_EQ (recorder.take(), (Events { "off" })) << "an envelope must not hang";
    EXPECT_EQ (tracker.getVoice().gate, 0.0);
    EXPECT_FALSE (tracker.isSustainPedalDown());

    tracker.allNotesOff();
    EXPECT_TRUE (recorder.take().empty()) << "nothing sounds, nothing to release";

    // A leftover A or B would turn this release into another "on", and a pedal still down would
    // hold it back.
    press (C);
    release (C);
    EXPECT_EQ (recorder.take(), (Events { "on 60", "off" })) << "no key is remembered";
}

TEST_F (Tracker, OnlyTheChosenChannelCounts)
{
    // Heard because no channel has been chosen yet. After setChannel (2), the release on channel 5
    // no longer gets through, so no "off" follows.
    tracker.noteOn (5, A, 1.0f);
    tracker.setChannel (2);
    tracker.noteOn (3, B, 1.0f);
    tracker.noteOff (5, A);
    EXPECT_EQ (recorder.take(), (Events { "on 57" }));

    tracker.noteOn (2, B, 1.0f);
    EXPECT_EQ (recorder.take(), (Events { "on 59" }));
}

TEST_F (Tracker, ResetsForgetKeysAndRestOnTheReferenceNote)
{
    // Gives the reset something to undo: a held key, the pedal, and a wheel away from its centre,
    // 8192.
    press (A);
    tracker.setSustainPedal (true);
    tracker.setPitchWheel (0, 0.5);
    recorder.take();

    // Choosing a mode also resets the tracker. Listeners get one "reset" and no "off", even though
    // a note was sounding.
    tracker.setMode (MidiNoteTracker::RetriggerMode::always);
    EXPECT_EQ (recorder.take(), (Events { "reset" }));
    EXPECT_EQ (tracker.getMode(), MidiNoteTracker::RetriggerMode::always);
    EXPECT_EQ (tracker.getVoice().note, 60);
    EXPECT_EQ (tracker.getVoice().gate, 0.0);
    EXPECT_DOUBLE_EQ (tracker.getVoice().frequency, tracker.frequencyOf (60));
    EXPECT_FALSE (tracker.isSustainPedalDown());
    EXPECT_EQ (tracker.getPitchWheel(), 8192);
    EXPECT_EQ (tracker.getPitchBendRatio(), 1.0);

    release (A);
    EXPECT_TRUE (recorder.take().empty());
}

TEST_F (Tracker, AftertouchReachesOnlyTheHeldSoundingNote)
{
    press (A);
    // B is not held, so its 64 is ignored. The 127 for A becomes 127 / 127 = 1.0 in the voice,
    // without a "touch" in the log.
    tracker.handleAftertouch (B, 64);
    tracker.handleAftertouch (A, 127);
    EXPECT_EQ (recorder.take(), (Events { "on 57" })) << "the synthesiser tells the listeners";
    EXPECT_DOUBLE_EQ (tracker.getVoice().aftertouch, 1.0);

    release (A);
    tracker.handleAftertouch (A, 10);
    press (B);
    EXPECT_EQ (tracker.getVoice().aftertouch, 0.0) << "a new note after a release starts without pressure";
}

TEST_F (Tracker, EqualTemperamentWithoutATable)
{
    EXPECT_NEAR (tracker.frequencyOf (69), 440.0, 1e-9);
    // Seven semitones above 440 Hz: 440 * 2^(7/12) = 659.255. This note is given a wider tolerance
    // than the whole octaves at 69 and 81.
    EXPECT_NEAR (tracker.frequencyOf (76), 659.2551138257398, 2e-3);
    EXPECT_NEAR (tracker.frequencyOf (81), 880.0, 1e-9);
    EXPECT_NEAR (tracker.frequencyOf (0), 440.0 * std::exp2 (-69.0 / 12.0), 1e-4);

    // Entry i is 1 + i, so with a root of 100 Hz note 76 gives 77 * 100 = 7700 and note 3 gives 4
    // * 100 = 400.
    std::array<double, MidiNoteTracker::numNotes> ratios {};
    for (size_t i = 0; i < ratios.size(); ++i)
        ratios[i] = 1.0 + static_cast<double> (i);

    tracker.setFrequencyTable (100.0, &ratios);
    EXPECT_DOUBLE_EQ (tracker.frequencyOf (76), 7700.0);
    EXPECT_DOUBLE_EQ (tracker.getRootFrequency(), 100.0);

    press (3);
    EXPECT_DOUBLE_EQ (tracker.getVoice().frequency, 400.0);
}

TEST_F (Tracker, PlayingNeverAllocatesEvenWithMoreKeysThanItKeeps)
{
    // Stands in for the Recorder, whose strings and growing vector would allocate and be counted
    // against the tracker.
    struct Quiet : MidiMonoPolyListener
    {
        void noteOn (int, int, double) override { ++calls; }
        void noteOff (int) override { ++calls; }
        void notesReset() override { ++calls; }
        void aftertouchChanged (int, int) override {}
        void pitchWheelMoved (int) override {}
        void modWheelMoved (int) override {}
        void channelPressureChanged (int) override {}
        int calls = 0;
    } quiet;

    tracker.removeListener (&recorder);
    tracker.addListener (&quiet);
    // Starts after the listeners are exchanged, since adding one may allocate.
    const AllocationWatch watch;

    tracker.setSustainPedal (true);

    // With the pedal down these releases all have to wait, far more of them than there are
    // different notes.
    for (int round = 0; round < 4; ++round)
        for (int note = 0; note < MidiNoteTracker::numNotes; ++note)
        {
            press (note);
            release (note);
        }

    tracker.setSustainPedal (false);

    // Presses without releases, to run past the number of keys the tracker keeps.
    for (int note = 0; note < 300; ++note)
        press (note % MidiNoteTracker::numNotes);

    release (299 % MidiNoteTracker::numNotes);
    tracker.allNotesOff();
    tracker.reset();

    EXPECT_EQ (watch.count(), 0);
    // Shows that the tracker really played: with 128 notes there are 4 * 128 + 300 = 812 presses,
    // and a press restarts the note.
    EXPECT_GT (quiet.calls, 800);
    // quiet is local to the test and the tracker is not, so it has to be removed before it goes
    // out of scope.
    tracker.removeListener (&quiet);
}

TEST_F (Tracker, AFullKeyListForgetsTheOldestKeys)
{
    // Even steps press A and odd ones B. The first ten presses, five of each, are the ones that
    // must be forgotten, leaving maxHeldKeys / 2 of both.
    for (int i = 0; i < MidiNoteTracker::maxHeldKeys + 10; ++i)
        press (i % 2 == 0 ? A : B);

    recorder.take();

    // B was pressed last; releasing every kept B hands over to A, and releasing every kept A ends the note.
    for (int i = 0; i < MidiNoteTracker::maxHeldKeys / 2; ++i)
        release (B);

    EXPECT_EQ (recorder.take(), (Events { "on 57" }));

    // If older entries had survived, these releases would not empty the list and the "off" would
    // be missing.
    for (int i = 0; i < MidiNoteTracker::maxHeldKeys / 2; ++i)
        release (A);

    EXPECT_EQ (recorder.take(), (Events { "off" }));
}
