/*
 * Turns the start and end of parameter gestures into undo actions. The start stores the plain
 * value of the parameter and, for a group leader, of its members; the end pairs these with the
 * values held by then. On the message thread the changes go straight to `record`, while those from
 * other threads pass through a fixed queue that `recordQueuedGestures` empties.
 * `registerParameters` must come first, since exclusions and groups are kept as positions in its
 * list.
 */
#include "core/params/KorParamUndo.h"

KorParamUndo::KorParamUndo (juce::UndoManager& manager, std::function<juce::int64()> wallClock)
    : undoManager (manager),
      clock (wallClock ? std::move (wallClock) : [] { return juce::Time::currentTimeMillis(); }),
      queueDrain ([this] { recordQueuedGestures(); })
{
}

KorParamUndo::~KorParamUndo()
{
    // The drain stops first, so that no tick records while the object is being torn down. The
    // parameters must still exist here, since the loop below calls them.
    queueDrain.stop();

    for (auto* parameter : parameters)
        parameter->removeListener (this);
}

void KorParamUndo::registerParameters (const std::vector<KorParam*>& parametersInHostOrder)
{
    for (auto* parameter : parameters)
        parameter->removeListener (this);

    parameters.clear();
    gestureStartValues.clear();

    for (auto* parameter : parametersInHostOrder)
    {
        parameters.push_back (parameter);
        gestureStartValues.push_back ((float) parameter->plain());
        parameter->addListener (this);
    }

    // Allocated here so that the audio thread only has to store into it.
    queuedStartValues = std::make_unique<std::atomic<float>[]> (parameters.size());
}

int KorParamUndo::find (const KorParam* parameter) const
{
    const auto found = std::find (parameters.begin(), parameters.end(), parameter);
    return found == parameters.end() ? -1 : (int) std::distance (parameters.begin(), found);
}

void KorParamUndo::exclude (KorParam* parameter)
{
    if (const auto index = find (parameter); index >= 0)
        excluded.insert (index);
}

void KorParamUndo::setGroupLeader (KorParam* parameter)
{
    if (const auto index = find (parameter); index >= 0)
    {
        currentLeader = index;
        leaders.insert (index);
        // The leader is entry 0 of its own group; the end of a gesture relies on this when it
        // walks the group backwards. Later `addToGroup` calls go to the leader named last.
        groups[index] = { index };
    }
}

void KorParamUndo::addToGroup (KorParam* parameter)
{
    if (const auto index = find (parameter); index >= 0 && currentLeader >= 0)
        groups[currentLeader].push_back (index);
}

const std::vector<int>& KorParamUndo::membersOf (int index) const
{
    // Only called for leaders.
    return groups.at (index);
}

void KorParamUndo::parameterValueChanged (int, float) {}

void KorParamUndo::parameterGestureChanged (int index, bool starting)
{
    if (index < 0 || index >= (int) parameters.size() || excluded.count (index) > 0)
        return;

    if (juce::MessageManager::existsAndIsCurrentThread())
        gestureOnMessageThread (index, starting);
    else
        gestureOffMessageThread (index, starting);
}

void KorParamUndo::gestureOnMessageThread (int index, bool starting)
{
    // The actions' own gestures during an undo or a redo.
    if (undoManager.isPerformingUndoRedo())
        return;

    const auto single = std::vector<int> { index };
    const auto& members = leaders.count (index) > 0 ? membersOf (index) : single;

    if (starting)
    {
        // Members are read now because the leader's change may rewrite them before the gesture
        // ends.
        for (const auto member : members)
            gestureStartValues[(size_t) member] = (float) parameters[(size_t) member]->plain();
        return;
    }

    std::vector<QueuedChange> changes;
    // Backwards, so that a group { 5, 6, 7 } led by 5 is recorded as 7, 6, 5, with the leader
    // last.
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        changes.push_back (
            { *member, gestureStartValues[(size_t) *member], (float) parameters[(size_t) *member]->plain(), false });

    changes.back().endsGesture = true;
    record (changes.data(), (int) changes.size());
}

void KorParamUndo::gestureOffMessageThread (int index, bool starting)
{
    // The audio thread (learned controllers): no allocation, no undo manager. The changes wait in the
    // queue for the message thread; a full queue drops the gesture from the history, not the change.
    const auto leads = leaders.count (index) > 0;
    const int single[] = { index };
    const auto* first = leads ? membersOf (index).data() : single;
    const auto count = leads ? (int) membersOf (index).size() : 1;

    if (starting)
    {
        for (int i = 0; i < count; ++i)
            queuedStartValues[(size_t) first[i]].store ((float) parameters[(size_t) first[i]]->plain(),
                                                        std::memory_order_relaxed);
        return;
    }

    // All or nothing: a gesture is queued whole, so the reader never meets one without its
    // `endsGesture` entry.
    if (queue.getFreeSpace() < count)
        return;

    // The slots become readable when `write` goes out of scope, after the loop has filled them. A
    // write can wrap: 18 changes from slot 1020 take 1020 to 1023, then 0 to 13.
    const auto write = queue.write (count);
    for (int i = 0; i < count; ++i)
    {
        const auto member = first[count - 1 - i];
        auto& slot = queuedChanges[(size_t) (i < write.blockSize1 ? write.startIndex1 + i
                                                                  : write.startIndex2 + i - write.blockSize1)];
        slot = { member, queuedStartValues[(size_t) member].load (std::memory_order_relaxed),
                 (float) parameters[(size_t) member]->plain(), i == count - 1 };
    }
}

void KorParamUndo::recordQueuedGestures()
{
    std::vector<QueuedChange> gesture;

    const auto read = queue.read (queue.getNumReady());
    read.forEach (
        [&] (int position)
        {
            gesture.push_back (queuedChanges[(size_t) position]);
            if (gesture.back().endsGesture)
            {
                record (gesture.data(), (int) gesture.size());
                gesture.clear();
            }
        });
}

void KorParamUndo::startTransactionIfDue()
{
    // The time moves only when a transaction opens, so a run of close gestures cannot stretch it:
    // after one opened at 1000 ms, a gesture at 1015 joins it and one at 1030 opens the next.
    if ((double) (clock() - lastTransactionTime) * 0.001 > 0.02)
    {
        lastTransactionTime = clock();
        undoManager.beginNewTransaction (transactionName);
    }
}

void KorParamUndo::record (const QueuedChange* changes, int count)
{
    startTransactionIfDue();

    // Members come first, the gesture's own parameter last; a leader sets its members again on redo.
    for (int i = 0; i < count; ++i)
    {
        const auto& change = changes[i];
        std::vector<std::pair<KorParam*, float>> membersAfterRedo;

        // The undo manager undoes a transaction backwards: the leader goes first and may rewrite
        // its members, then their own actions put the old values back. On redo the leader runs
        // last and may overwrite them again, so its action carries their new values.
        if (change.endsGesture && leaders.count (change.index) > 0)
            for (int m = count - 2; m >= 0; --m)
                membersAfterRedo.emplace_back (parameters[(size_t) changes[m].index], changes[m].newValue);

        // The undo manager takes ownership of the action and calls its `perform` at once.
        undoManager.perform (new KorParamUndoAction (parameters[(size_t) change.index], change.oldValue,
                                                     change.newValue, std::move (membersAfterRedo)));
    }
}

//==============================================================================
KorParamUndoAction::KorParamUndoAction (KorParam* target, float before, float after,
                                        std::vector<std::pair<KorParam*, float>> members)
    : parameter (target), oldValue (before), newValue (after), membersAfterRedo (std::move (members))
{
}

bool KorParamUndoAction::perform()
{
    // The change was already made when the action was recorded. Returning false would make the
    // undo manager drop the action.
    if (std::exchange (skipFirstPerform, false))
        return true;

    parameter->setPlainValueAsGesture (newValue);

    // After the leader, whose own change may rewrite these members.
    for (const auto& [member, value] : membersAfterRedo)
        member->setPlainValueAsGesture (value);

    return true;
}

bool KorParamUndoAction::undo()
{
    // Members are restored by their own actions in the same transaction.
    parameter->setPlainValueAsGesture (oldValue);
    return true;
}
