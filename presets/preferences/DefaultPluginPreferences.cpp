/*
 * Keeps the shared preferences JSON in step with its file. A pool with a single thread does the
 * file work, so the initial load comes before the saves, and saves are written in the order they
 * were queued. The loaded value passes through an updatable value to the message thread, which
 * stores it under the lock and notifies the listeners. Setters change the shared value first and
 * then queue a save that carries its own copy of the data.
 */
#include "presets/preferences/DefaultPluginPreferences.h"

#include "core/util/BoundedJson.h"
#include "core/util/FileReplacer.h"
#include "presets/files/PresetFiles.h"

namespace
{
bool isEmptyJson (const json& value)
{
    // Null, {} and [] count as empty; scalars such as 0, false or "" do not.
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty());
}
} // namespace

class DefaultPluginPreferences::LoadPluginPreferencesJob : public juce::ThreadPoolJob
{
public:
    explicit LoadPluginPreferencesJob (DefaultPluginPreferences& owner)
        : juce::ThreadPoolJob ("Load Plugin Preferences"), preferences (owner)
    {
    }

    JobStatus runJob() override
    {
        auto value = loadOrCreate (preferences.preferencesFile, [this] { return mustStop(); });

        // Asked again after the file work, so that a value read while the owner is closing is not
        // handed over.
        if (value.has_value() && ! mustStop())
            preferences.loaded.set (std::move (*value));

        return jobHasFinished;
    }

private:
    // The owner's destructor does not ask the pool to stop its jobs; it sets `closing`, which is
    // why both are checked.
    bool mustStop() { return shouldExit() || preferences.closing.load(); }

    DefaultPluginPreferences& preferences;
};

class DefaultPluginPreferences::SavePluginPreferencesJob : public juce::ThreadPoolJob
{
public:
    /** Writes the whole text. */
    SavePluginPreferencesJob (juce::File target, std::string text)
        : juce::ThreadPoolJob ("Save Plugin Preferences"), file (std::move (target)), wholeText (std::move (text))
    {
    }

    /** Merges one member into what the file holds. */
    SavePluginPreferencesJob (juce::File target, std::string key, json value)
        : juce::ThreadPoolJob ("Save Plugin Preferences"),
          file (std::move (target)),
          memberKey (std::move (key)),
          memberValue (std::move (value))
    {
    }

    JobStatus runJob() override
    {
        // These jobs never create the data folder; without it they write nothing.
        if (! file.getParentDirectory().isDirectory())
            return jobHasFinished;

        // Held across reading and replacing, so that a save by another process cannot fall in
        // between and get lost. When the lock is not obtained, the job ends without writing.
        const DataFolderLock lock (file.getParentDirectory());

        if (! lock.isLocked())
            return jobHasFinished;

        // An empty key marks a job that was built with the whole text.
        if (memberKey.empty())
        {
            replaceFileSafely (file, wholeText);
            return jobHasFinished;
        }

        // A file that is there but cannot be read now keeps what it holds.
        const auto text = PresetFiles::readTextToMerge (file);

        if (! text.has_value())
            return jobHasFinished;

        auto onDisk = parseBoundedJson (*text).value_or (json());

        // Text that does not parse, or holds something other than an object, is replaced by the
        // default object plus the new member.
        if (! onDisk.is_object())
            onDisk = makeDefaultObject();

        onDisk[memberKey] = memberValue;
        replaceFileSafely (file, toFileText (onDisk));
        return jobHasFinished;
    }

private:
    juce::File file;
    std::string wholeText;
    std::string memberKey;
    json memberValue;
};

//==============================================================================
DefaultPluginPreferences::DefaultPluginPreferences()
    : preferencesFile (PresetFiles::dataFolder().getChildFile ("Sondrel-Preferences.prf"))
{
    // Set before the load job is queued, so that a fast load cannot finish with no callback in
    // place.
    loaded.setOnUpdate (
        [this]
        {
            {
                // A processor may be reading it on a host thread while it is built.
                const juce::ScopedLock sl (sharedLock);
                sharedValue = loaded.get();
            }

            broadcaster.triggerAsyncUpdate();
        });
    // Passing true lets the pool delete the job when it is done.
    pool.addJob (new LoadPluginPreferencesJob (*this), true);
}

DefaultPluginPreferences::~DefaultPluginPreferences()
{
    closing = true;

    // The pool's own destructor would drop jobs that have not started. Waiting for the count to
    // reach zero gets queued saves written, while a running load sees `closing` at its next check.
    while (pool.getNumJobs() > 0)
        juce::Thread::sleep (1);
}

json DefaultPluginPreferences::makeDefaultObject()
{
    json value = json::object();
    value["Korvane"] = "Plugin Preferences";
    value["PluginName"] = "Sondrel";
    // PluginPreferences::differsFromDefaults leaves this member out of the comparison when both
    // sides have it.
    value["PluginVersion"] = "1.0.1";
    return value;
}

std::string DefaultPluginPreferences::toFileText (const json& value)
{
    auto text = dumpJson (value);
    // Without a NUL, find returns npos and substr keeps the whole text.
    text = text.substr (0, text.find ('\0'));
    std::string result;

    for (size_t i = 0; i < text.size(); ++i)
    {
        // "a\nb" becomes "a\r\nb", while an existing "\r\n" stays as it is. The test for i == 0
        // keeps the look back inside the text.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result.push_back ('\r');

        result.push_back (text[i]);
    }

    return result;
}

std::optional<json> DefaultPluginPreferences::loadOrCreate (const juce::File& file,
                                                            const std::function<bool()>& mustStop)
{
    // Stopping is checked before the read, after it and before the write; only a stop gives an
    // empty result.
    if (mustStop())
        return std::nullopt;

    json value;

    if (file.exists() && ! file.isDirectory())
    {
        const auto text = PresetFiles::readText (file);

        // A file that is there but cannot be read may well be readable again later: it is left as it is.
        if (! text.has_value())
            return makeDefaultObject();

        value = parseBoundedJson (*text).value_or (json());
    }

    if (mustStop())
        return std::nullopt;

    // A missing file and text that does not parse both arrive here as null and lead to the default
    // object.
    if (isEmptyJson (value) || ! value.is_object())
    {
        value = makeDefaultObject();

        if (mustStop())
            return std::nullopt;

        // Neither creates the data folder nor replaces a directory that bears the file's name.
        if (file.getParentDirectory().isDirectory() && ! file.isDirectory())
            replaceFileSafely (file, toFileText (value));
    }

    return value;
}

json DefaultPluginPreferences::getShared() const
{
    const juce::ScopedLock sl (sharedLock);
    return sharedValue;
}

void DefaultPluginPreferences::save()
{
    // The text is made now, on the calling thread, so changes that follow do not slip into this
    // save.
    pool.addJob (new SavePluginPreferencesJob (preferencesFile, toFileText (getShared())), true);
}

void DefaultPluginPreferences::setAndSave (json value)
{
    {
        const juce::ScopedLock sl (sharedLock);
        sharedValue = std::move (value);
    }

    save();
    broadcaster.triggerAsyncUpdate();
}

void DefaultPluginPreferences::setMemberAndSave (const std::string& key, json value)
{
    {
        const juce::ScopedLock sl (sharedLock);

        // Until the file has been loaded the value is null; then nothing is set, saved or fired.
        if (! sharedValue.is_object())
            return;

        // Copied, not moved, because the save job below takes the value over.
        sharedValue[key] = value;
    }

    pool.addJob (new SavePluginPreferencesJob (preferencesFile, key, std::move (value)), true);
    broadcaster.triggerAsyncUpdate();
}
