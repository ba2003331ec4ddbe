#pragma once

#include "core/util/BoundedJson.h"
#include "core/util/ThreadSafeUpdatableValue.h"
#include "core/util/TypedBroadcaster.h"

#include <juce_core/juce_core.h>

#include <atomic>

/** The preferences file, shared by every instance that one loaded plug-in file serves (hold it through
    juce::SharedResourcePointer). It is loaded and saved on a worker thread of its own; the shared JSON is read
    and replaced on the message thread only, and its broadcaster fires after every change. */
class DefaultPluginPreferences
{
public:
    DefaultPluginPreferences();

    /** Stops a load that is still running; saves that are queued still write. */
    ~DefaultPluginPreferences();

    /** Queues writing the shared JSON as it is now. */
    void save();

    /** Makes `value` the shared JSON, saves it and fires. */
    void setAndSave (json value);

    /** Sets one member of the shared JSON and merges just that member into the file on disk, under the data
        folder's lock, so that what other processes saved meanwhile stays. Fires. */
    void setMemberAndSave (const std::string& key, json value);

    /** A copy of the shared JSON; null until the file has been loaded. Any thread: a processor may be built
        on a host thread. */
    json getShared() const;

    /** The object that a new preferences file holds. */
    static json makeDefaultObject();

    /** The compact text that the file holds, every lone line feed written as CR LF, cut at the first NUL. */
    static std::string toFileText (const json& value);

    /** Reads the file into a value; writes the default object when the file is missing, empty or no object. A file
        that exists but cannot be read is left alone. Nothing when `mustStop` says so. */
    static std::optional<json> loadOrCreate (const juce::File& file, const std::function<bool()>& mustStop);

    const juce::File preferencesFile;
    TypedBroadcaster<void> broadcaster;

private:
    class LoadPluginPreferencesJob;
    class SavePluginPreferencesJob;

    mutable juce::CriticalSection sharedLock;
    json sharedValue;                      // written on the message thread
    ThreadSafeUpdatableValue<json> loaded; // hands the loaded file over to the message thread
    std::atomic<bool> closing { false };
    juce::ThreadPool pool { 1, 0, juce::Thread::Priority::background }; // last: no job outlives what it uses

    JUCE_DECLARE_NON_COPYABLE (DefaultPluginPreferences)
};
