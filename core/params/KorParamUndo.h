#pragma once

#include "core/params/KorParam.h"
#include "core/util/GlobalTimer.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

/** Turns every change gesture on a parameter into undoable actions, grouped into transactions named
    "changeParam": gestures that end within 20 ms of the last transaction this recorder opened share it.

    A group leader takes its members into the history with it (a sequencer pattern with its shape and its
    16 steps), so that one pattern choice undoes and redoes as a whole. Gestures that arrive off the
    message thread (learned MIDI controllers, on the audio thread) are queued without allocating and
    reach the undo manager on the message thread. */
class KorParamUndo : private juce::AudioProcessorParameter::Listener
{
public:
    /** `clock` gives the wall-clock time in milliseconds; the system clock when empty. */
    explicit KorParamUndo (juce::UndoManager& undoManager, std::function<juce::int64()> clock = {});
    ~KorParamUndo() override;

    /** Registers every parameter, in host order, so that a position here is the host index. */
    void registerParameters (const std::vector<KorParam*>& parametersInHostOrder);
    /** Gestures on this parameter never enter the history. */
    void exclude (KorParam* parameter);
    /** Starts a group led by this parameter; `addToGroup` adds the members that follow. */
    void setGroupLeader (KorParam* parameter);
    void addToGroup (KorParam* parameter);

    /** Records the gestures that arrived off the message thread; the shared timer calls it. */
    void recordQueuedGestures();

    static constexpr const char* transactionName = "changeParam";

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

    struct QueuedChange
    {
        int index;
        float oldValue, newValue;
        bool endsGesture; ///< the last change of one gesture, after its group members
    };

    void gestureOnMessageThread (int index, bool starting);
    void gestureOffMessageThread (int index, bool starting);
    const std::vector<int>& membersOf (int index) const;
    int find (const KorParam* parameter) const;
    void startTransactionIfDue();
    void record (const QueuedChange* changes, int count);

    juce::UndoManager& undoManager;
    std::function<juce::int64()> clock;
    std::vector<KorParam*> parameters;
    std::vector<float> gestureStartValues;
    std::unique_ptr<std::atomic<float>[]> queuedStartValues;
    std::set<int> excluded;
    std::set<int> leaders;
    std::map<int, std::vector<int>> groups;
    juce::int64 lastTransactionTime = 0;
    int currentLeader = -1;

    juce::AbstractFifo queue { 1024 };
    std::vector<QueuedChange> queuedChanges = std::vector<QueuedChange> (1024);

    GlobalTimerClient queueDrain;

    JUCE_DECLARE_NON_COPYABLE (KorParamUndo)
};

/** One parameter change in the undo history. The first `perform`, when the change has already
    happened, does nothing. A group leader's action sets its members again after a redo, so that a
    redone random pattern brings back the same steps. */
class KorParamUndoAction : public juce::UndoableAction
{
public:
    KorParamUndoAction (KorParam* parameter, float oldValue, float newValue,
                        std::vector<std::pair<KorParam*, float>> membersAfterRedo = {});

    bool perform() override;
    bool undo() override;

private:
    KorParam* parameter;
    float oldValue, newValue;
    std::vector<std::pair<KorParam*, float>> membersAfterRedo;
    bool skipFirstPerform = true;
};
