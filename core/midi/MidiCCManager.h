#pragma once

#include "core/util/BoundedJson.h"
#include "core/util/GlobalTimer.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <unordered_set>

/**
    Turns MIDI control changes into parameter changes and preset recalls. Each controller (0 to 127) may be
    assigned to one host parameter, named by its host index; a parameter armed for learning takes the next
    learnable controller that arrives. Three controllers have fixed meanings: 118 stores a value, 119 recalls the
    preset assigned to its value, 120 silences the effect's tails.

    The processor derives from this class and reaches its parameters through the pure operations below. A
    learned controller moves its parameter on the audio thread, at once and silently; the host and the undo
    history hear of it on the message thread, at the next tick of the shared timer: every tick while it moves,
    and once more, as one undoable change, when it has rested for a quarter of a second.
*/
class MidiCCManager
{
public:
    static constexpr int numControllers = 128;
    static constexpr int noParameter = -1;
    static constexpr int storeValueController = 118;
    static constexpr int recallPresetController = 119;
    static constexpr int allSoundOffController = 120;

    /** Ticks of the shared timer without a move after which a controller's change is one finished step. */
    static constexpr int restingTicks = 16;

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
        virtual void midiMappingChanged (int learnTarget) = 0;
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

    /** Calls `midiMappingChanged` with the learn target on every listener. */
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
    /**
        The processor's destructor calls this first: after it, no tick reaches the operations below, which
        the processor implements. Pending changes that the host has not heard of are dropped.
    */
    void stopControllerDeliveries();

    //==============================================================================
    // What the processor does. The first two run on the audio thread and must neither lock nor allocate.

    /** The normalised value of the parameter at this host index, or nothing when there is no such parameter. */
    virtual std::optional<float> getParameterValueForCC (int parameterIndex) = 0;

    /** Sets the parameter to a normalised value without telling anyone. */
    virtual void setParameterFromCC (int parameterIndex, float value) = 0;

    /** Message thread: a controller has moved the parameter to this normalised value; tell the host. */
    virtual void parameterChangedByCC (int parameterIndex, float value) = 0;

    /** Message thread: the controller has come to rest; record the change from `before` to `after` (normalised)
        as one undoable step. */
    virtual void parameterChangeByCCEnded (int parameterIndex, float before, float after) = 0;

    /** Audio thread: recall the preset assigned to this value of controller 119. */
    virtual void loadPresetFromCC (int value, int lastCC118Value) = 0;

    /** Audio thread: recall the preset assigned to this note. Called by the synthesiser, not by this class. */
    virtual void loadPresetFromNote (int note) = 0;

    /** Clears the effect's tails: controller 120 and the Panic parameter. Audio or any thread. */
    virtual void allSoundOff() {}

private:
    /** One controller's run of moves, opened on the audio thread and closed on the message thread. */
    struct ControllerMove
    {
        std::atomic<bool> open { false };
        std::atomic<int> parameterIndex { noParameter };
        std::atomic<float> valueBefore { 0.0f };
        std::atomic<std::uint32_t> moves { 0 };

        // Message thread only.
        std::uint32_t movesSeen = 0;
        int quietTicks = 0;
    };

    void clearAssignmentsOf (int parameterIndex) noexcept;
    void moveParameter (int cc, int parameterIndex, float value) noexcept;
    void deliverOnMessageThread();
    void notifyListenersWith (int target);

    std::array<std::atomic<int>, numControllers> ccToParameter;
    std::atomic<int> learnTarget { noParameter };
    std::atomic<int> lastCC118Value { 0 };

    // A learn on the audio thread leaves the learned parameter here for the message thread to announce.
    static constexpr int nothingLearned = -2;
    std::atomic<int> learnedParameter { nothingLearned };

    std::array<ControllerMove, numControllers> controllerMoves;

    juce::CriticalSection listenerLock;
    std::unordered_set<Listener*> listeners;

    GlobalTimerClient deliveries; // last: it leaves the timer before anything it reads goes
};
