#pragma once

#include "core/util/BoundedJson.h"
#include "core/util/GlobalTimer.h"

#include <array>
#include <atomic>
#include <unordered_set>

/**
    Turns MIDI control changes into parameter changes and preset recalls. Each controller (0 to 127) may be
    assigned to one host parameter, named by its host index; a parameter armed for learning takes the next
    learnable controller that arrives. Three controllers have fixed meanings: 118 stores a value, 119 recalls the
    preset assigned to its value, 120 silences the effect's tails.

    The processor derives from this class and supplies what the pure operations do. Controllers arrive on the
    audio thread; what the editor must hear of a learn reaches it on the message thread, at the next tick of
    the shared timer.
*/
class MidiCCManager
{
public:
    static constexpr int numControllers = 128;
    static constexpr int noParameter = -1;
    static constexpr int storeValueController = 118;
    static constexpr int recallPresetController = 119;
    static constexpr int allSoundOffController = 120;

    /** Editor components that show assignments or learning. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /**
            Called after every change of the assignments or of learning, with the parameter armed for
            learning, or after a learn with the parameter that has just been assigned. Message thread, or the
            thread that restores a state: record the value and update later.
        */
        virtual void learnTargetChanged (int learnTarget) = 0;
    };

    MidiCCManager();
    virtual ~MidiCCManager();

    MidiCCManager (const MidiCCManager&) = delete;
    MidiCCManager& operator= (const MidiCCManager&) = delete;

    //==============================================================================
    /** Every control change: controller 0 to 127, value 0 to 127. Audio thread; allocates nothing. */
    void handleCC (int cc, int value) noexcept;

    //==============================================================================
    /** Assigns a controller to a parameter, removing the parameter's other assignments; a negative index
        only unassigns the controller. */
    void setCCMapping (int parameterIndex, int cc);

    /** Removes every assignment of the parameter, then tells the listeners (also when nothing changed). */
    void removeParameterMappings (int parameterIndex);

    /** Arms a parameter for learning, or cancels learning with `noParameter`; tells the listeners. */
    void setLearnTarget (int parameterIndex);
    int getLearnTarget() const noexcept { return learnTarget.load (std::memory_order_relaxed); }

    /** The parameter assigned to a controller, or `noParameter`. */
    int getParameterForCC (int cc) const noexcept;

    /** The lowest controller assigned to the parameter, or -1. */
    int getCCForParameter (int parameterIndex) const noexcept;

    /** Calls `learnTargetChanged` with the learn target on every listener. */
    void notifyListeners();

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    //==============================================================================
    /** Adds "CC127" down to "CC0" for the assigned controllers, each the parameter's host index. */
    void writeState (json& state) const;

    /** Takes every controller's assignment from "CC<n>"; a missing key, or one that holds no number or a
        negative one, leaves the controller unassigned. Then tells the listeners. */
    void readState (const json& state);

    //==============================================================================
    // What the processor does. Controllers call them on the audio thread, under the synthesiser's lock.

    /**
        Sets the parameter at this host index to a normalised value as one host gesture (begin, set, notify,
        end); an index the processor does not have is ignored. The parameter undo recorder takes gestures that
        arrive off the message thread to the undo manager on the message thread.
    */
    virtual void setParameterFromCC (int parameterIndex, float value) = 0;

    /** Recalls the preset assigned to this value of controller 119. */
    virtual void loadPresetFromCC (int value, int lastCC118Value) = 0;

    /** Recalls the preset assigned to this note. Called by the synthesiser, not by this class. */
    virtual void loadPresetFromNote (int note) = 0;

    /** Clears the effect's tails: controller 120, and the Panic parameter on whichever thread sets it. */
    virtual void allSoundOff() {}

private:
    void clearAssignmentsOf (int parameterIndex) noexcept;
    void announceLearn();
    void notifyListenersWith (int target);

    std::array<std::atomic<int>, numControllers> ccToParameter;
    std::atomic<int> learnTarget { noParameter };
    std::atomic<int> lastCC118Value { 0 };

    // A learn on the audio thread leaves the learned parameter here for the message thread to announce.
    static constexpr int nothingLearned = -2;
    std::atomic<int> learnedParameter { nothingLearned };

    juce::CriticalSection listenerLock;
    std::unordered_set<Listener*> listeners;

    GlobalTimerClient learnAnnouncer; // last: it leaves the timer before anything it reads goes
};
