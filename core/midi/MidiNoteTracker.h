#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

/** What the note tracker tells the modulation engine. The voice index is always 0: the effect plays one voice. */
class MidiMonoPolyListener
{
public:
    virtual ~MidiMonoPolyListener() = default;

    virtual void noteOn (int voiceIndex, int note, double velocity) = 0;
    virtual void noteOff (int voiceIndex) = 0;
    /** 0 to 16383, centre 8192. */
    virtual void pitchWheelMoved (int value) = 0;
    /** 0 to 127. */
    virtual void modWheelMoved (int value) = 0;
    /** 0 to 127. */
    virtual void aftertouchChanged (int voiceIndex, int value) = 0;
    /** 0 to 127. */
    virtual void channelPressureChanged (int value) = 0;
    /** Every key was forgotten. */
    virtual void notesReset() = 0;
};

/**
    Turns the MIDI note stream into one sounding note with last-note priority, and keeps the frequency of every
    MIDI note under the current tuning. A released key hands the voice back to the most recent key still held,
    without a new note start if that is the sounding note already.

    Note events and resets run on the audio thread under the synthesiser's lock, and allocate nothing: the key
    lists have a fixed capacity, and a stream that holds more keys than that forgets the oldest ones.
*/
class MidiNoteTracker
{
public:
    static constexpr int numNotes = 128;
    /** Every key twice: a key can be held more than once when note-ons repeat without note-offs. */
    static constexpr int maxHeldKeys = 2 * numNotes;
    static constexpr int allChannels = -1;

    /** The " Voice Retrig" setting: whether overlapping notes restart the modulators' envelopes. */
    enum class RetriggerMode
    {
        legato = 1,
        always = 2
    };

    /** The sounding note. The gate is 1 while a key holds it and 0 after its release. */
    struct Voice
    {
        int note = 69;
        double frequency = 440.0;
        double velocity = 1.0;
        double gate = 0.0;
        double aftertouch = 0.0; // 0 to 1
    };

    MidiNoteTracker();

    //==============================================================================
    /** Forgets every key and the pedal; the voice rests on the reference note. Tells `notesReset`. */
    void reset();

    /** Velocity 0 to 1. Events on other channels than a set channel are ignored. */
    void noteOn (int channel, int note, float velocity);
    void noteOff (int channel, int note);

    /** Forgets every key and the pedal, and releases a sounding note (`noteOff`) so that envelopes end. */
    void allNotesOff();

    /** While the pedal is down, releases are only recorded; lifting it releases them in the order recorded. */
    void setSustainPedal (bool isDown);
    bool isSustainPedalDown() const noexcept { return sustain; }

    /** Sets the sounding note's aftertouch (0 to 127) if it is that note and its key holds it. The listeners
        hear of it from the synthesiser, as of the wheels and the channel pressure. */
    void handleAftertouch (int note, int value);

    //==============================================================================
    /** Every change resets the tracker. Both modes track notes the same way. */
    void setMode (RetriggerMode newMode);
    RetriggerMode getMode() const noexcept { return mode; }

    /** The note that an idle voice holds. Resets the tracker. */
    void setReferenceNote (int note);

    /** The channel whose events count, 1 to 16, or `allChannels`. */
    void setChannel (int newChannel) noexcept { channel = newChannel; }
    int getChannel() const noexcept { return channel; }
    bool matchesChannel (int eventChannel) const noexcept { return channel == allChannels || channel == eventChannel; }

    //==============================================================================
    /**
        The frequency of note n becomes rootFrequency x ratios[n]; without ratios, equal temperament at 440 Hz.
        Runs under the synthesiser's lock.
    */
    void setFrequencyTable (double rootFrequency, const std::array<double, numNotes>* ratios);

    /** Hz under the current tuning. The filter slots read note 76 as the centre of their cutoff scale. */
    double frequencyOf (int note) const noexcept
    {
        return frequencies[static_cast<size_t> (std::clamp (note, 0, numNotes - 1))];
    }
    double getRootFrequency() const noexcept { return rootFrequency; }

    const Voice& getVoice() const noexcept { return voice; }
    int getActiveVoiceCount() const noexcept { return 1; }

    //==============================================================================
    /** The last pitch-wheel value (0 to 16383) and the ratio that the synthesiser derived from it. */
    void setPitchWheel (int value, double bendRatio) noexcept
    {
        pitchWheel = value;
        pitchBendRatio = bendRatio;
    }

    int getPitchWheel() const noexcept { return pitchWheel; }
    double getPitchBendRatio() const noexcept { return pitchBendRatio; }

    /** Octaves of bend at full wheel deflection. */
    double getBendRange() const noexcept { return bendRange; }

    //==============================================================================
    /** Registration happens while no audio runs, on the thread that builds or destroys the engine. */
    void addListener (MidiMonoPolyListener* listener);
    void removeListener (MidiMonoPolyListener* listener);
    std::span<MidiMonoPolyListener* const> getListeners() const noexcept { return listeners; }

private:
    struct HeldKey
    {
        int note = 0;
        double velocity = 0.0;
    };

    /** An ordered list of fixed capacity that never allocates; when full, a push forgets the oldest entry. */
    template <typename T, int capacity>
    class KeyList
    {
    public:
        void push (T value) noexcept;
        void removeAt (int index) noexcept;
        void clear() noexcept { count = 0; }
        int size() const noexcept { return count; }
        bool isEmpty() const noexcept { return count == 0; }
        const T& operator[] (int index) const noexcept { return items[static_cast<size_t> (index)]; }
        const T& back() const noexcept { return items[static_cast<size_t> (count - 1)]; }

    private:
        std::array<T, capacity> items {};
        int count = 0;
    };

    void takeNote (int note, double velocity);
    void notifyNoteOn (int note, double velocity);
    void notifyNoteOff();

    RetriggerMode mode = RetriggerMode::legato;
    int channel = allChannels;
    bool sustain = false;
    int pitchWheel = 8192;
    double bendRange = 1.0;
    double pitchBendRatio = 1.0;
    double rootFrequency = 440.0;
    std::array<double, numNotes> frequencies {};
    int referenceNote = 69;
    KeyList<HeldKey, maxHeldKeys> heldKeys;
    KeyList<int, maxHeldKeys> sustainedKeys;
    Voice voice;
    std::vector<MidiMonoPolyListener*> listeners;
};
