/*
 * Looks up each incoming controller in a table of atomics and passes its value on as a parameter
 * change, then runs the fixed actions of controllers 118 to 120. The audio thread uses that table
 * without a lock while other threads edit it, so entries change one by one, not as a whole. A
 * learn leaves its parameter for announceLearn to report later, while edits and a restored state
 * tell the listeners at once.
 */
#include "core/midi/MidiCCManager.h"

namespace
{
// Controllers 0, 64 and 118 to 127 leave a waiting parameter armed, though setCCMapping can still
// assign them.
bool isLearnable (int cc) noexcept
{
    return cc >= 1 && cc <= 117 && cc != 64;
}

bool isController (int cc) noexcept
{
    return cc >= 0 && cc < MidiCCManager::numControllers;
}

juce::String stateKeyFor (int cc)
{
    return "CC" + juce::String (cc);
}
} // namespace

MidiCCManager::MidiCCManager() : learnAnnouncer ([this] { announceLearn(); })
{
    // Zero is a valid host index, so an unassigned entry must hold -1.
    for (auto& parameter : ccToParameter)
        parameter.store (noParameter, std::memory_order_relaxed);
}

MidiCCManager::~MidiCCManager() = default;

//==============================================================================
void MidiCCManager::handleCC (int cc, int value) noexcept
{
    if (! isController (cc))
        return;

    // Disarming first, so that a parameter the editor arms meanwhile stays armed for the next controller.
    if (auto target = learnTarget.load (std::memory_order_relaxed);
        target >= 0 && isLearnable (cc)
        && learnTarget.compare_exchange_strong (target, noParameter, std::memory_order_relaxed))
    {
        // Clearing comes first, because after the store it would erase the new assignment as well.
        clearAssignmentsOf (target);
        ccToParameter[static_cast<size_t> (cc)].store (target, std::memory_order_relaxed);
        // The release pairs with the acquire in announceLearn, so a thread that sees the parameter
        // also sees its assignment.
        learnedParameter.store (target, std::memory_order_release);
    }

    // A controller learned just above already moves its parameter here: value 127 gives 1.0.
    if (const auto parameter = ccToParameter[static_cast<size_t> (cc)].load (std::memory_order_relaxed); parameter >= 0)
        setParameterFromCC (parameter, static_cast<float> (value) / 127.0f);

    switch (cc)
    {
        case storeValueController: lastCC118Value.store (value, std::memory_order_relaxed); break;
        case recallPresetController: loadPresetFromCC (value, lastCC118Value.load (std::memory_order_relaxed)); break;
        case allSoundOffController: allSoundOff(); break;
        default: break;
    }
}

void MidiCCManager::announceLearn()
{
    // The exchange empties the slot, so a learn is announced once; of two learns between ticks
    // only the later is.
    if (const auto learned = learnedParameter.exchange (nothingLearned, std::memory_order_acquire);
        learned != nothingLearned)
        notifyListenersWith (learned);
}

//==============================================================================
void MidiCCManager::clearAssignmentsOf (int parameterIndex) noexcept
{
    for (auto& parameter : ccToParameter)
        if (parameter.load (std::memory_order_relaxed) == parameterIndex)
            parameter.store (noParameter, std::memory_order_relaxed);
}

void MidiCCManager::setCCMapping (int parameterIndex, int cc)
{
    if (! isController (cc))
        return;

    if (parameterIndex < 0)
        parameterIndex = noParameter;
    else
        clearAssignmentsOf (parameterIndex);

    ccToParameter[static_cast<size_t> (cc)].store (parameterIndex, std::memory_order_relaxed);
    notifyListeners();
}

void MidiCCManager::removeParameterMappings (int parameterIndex)
{
    if (parameterIndex >= 0)
        clearAssignmentsOf (parameterIndex);

    notifyListeners();
}

void MidiCCManager::setLearnTarget (int parameterIndex)
{
    learnTarget.store (std::max (parameterIndex, noParameter), std::memory_order_relaxed);
    notifyListeners();
}

int MidiCCManager::getParameterForCC (int cc) const noexcept
{
    return isController (cc) ? ccToParameter[static_cast<size_t> (cc)].load (std::memory_order_relaxed) : noParameter;
}

int MidiCCManager::getCCForParameter (int parameterIndex) const noexcept
{
    // Unassigned entries hold -1, so a search for -1 would return the first free controller.
    if (parameterIndex < 0)
        return -1;

    // A restored state can give one parameter several controllers.
    for (int cc = 0; cc < numControllers; ++cc)
        if (getParameterForCC (cc) == parameterIndex)
            return cc;

    return -1;
}

//==============================================================================
void MidiCCManager::notifyListeners()
{
    notifyListenersWith (getLearnTarget());
}

void MidiCCManager::notifyListenersWith (int target)
{
    // Held during the callbacks, so removeListener on another thread returns only after they end.
    // A listener must not add or remove listeners from its callback, as that would change the set
    // under the loop.
    const juce::ScopedLock sl (listenerLock);

    for (auto* listener : listeners)
        listener->learnTargetChanged (target);
}

void MidiCCManager::addListener (Listener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.insert (listener);
}

void MidiCCManager::removeListener (Listener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.erase (listener);
}

//==============================================================================
void MidiCCManager::writeState (json& state) const
{
    if (! state.is_object())
        state = json::object();

    // Unassigned controllers get no key, which readState takes as unassigned.
    for (int cc = numControllers - 1; cc >= 0; --cc)
        if (const auto parameter = getParameterForCC (cc); parameter >= 0)
            state[stateKeyFor (cc).toStdString()] = parameter;
}

void MidiCCManager::readState (const json& state)
{
    for (int cc = numControllers - 1; cc >= 0; --cc)
    {
        const auto parameter = readJsonInteger (state, stateKeyFor (cc).toStdString());
        ccToParameter[static_cast<size_t> (cc)].store (
            parameter.has_value() && *parameter >= 0 ? *parameter : noParameter, std::memory_order_relaxed);
    }

    notifyListeners();
}
