#pragma once

#include "presets/files/PresetFiles.h"
#include "presets/list/KorPresetList.h"
#include "presets/record/KorPreset.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#if ! JUCE_WINDOWS
#include <sys/wait.h>
#include <unistd.h>
#endif

inline juce::File presetsFolder()
{
    return PresetFiles::dataFolder().getChildFile ("presets");
}

inline juce::File trashFolder()
{
    return juce::File ("~/.local/share/Trash/files");
}

/** A preset with a few parameters, as the system writes it. */
inline KorPreset makePreset (const std::string& name, float cutoff = 0.5f)
{
    KorPreset record (name);
    record.parameters = { { "F1  Cutoff", cutoff }, { " Main Out", 0.75f } };
    return record;
}

inline std::string presetText (const KorPreset& record)
{
    return record.toJson().dump (4);
}

/** The text as an 8-bit editor writes it: each "é" as its one Windows-1252 byte. */
inline std::string inWindows1252 (const std::string& text)
{
    std::string bytes;

    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto accent = text.compare (i, 2, "\xc3\xa9") == 0;
        bytes += accent ? '\xe9' : text[i];
        i += accent ? 1 : 0;
    }

    return bytes;
}

/** Writes the bytes straight into the file (the framework's replacing would need a longer temporary name). */
inline void writeBytes (const juce::File& file, const std::string& bytes)
{
    file.getParentDirectory().createDirectory();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (out.setPosition (0) && out.truncate().wasOk());
    ASSERT_TRUE (out.write (bytes.data(), bytes.size()));
}

inline void writePresetFile (const juce::File& file, const KorPreset& record)
{
    writeBytes (file, presetText (record));
}

/** Runs the message loop until the list's worker has done every queued job and the broadcasts are delivered. */
inline void waitForJobs (KorPresetList& list)
{
    ASSERT_TRUE (waitUntil ([&list] { return list.getNumJobs() == 0; }));
    deliverPendingMessages();
}

inline void waitUntilLoaded (KorPresetList& list)
{
    ASSERT_TRUE (waitUntil ([&list] { return list.loaded.load(); }));
    waitForJobs (list);
}

inline juce::StringArray presetFileNames()
{
    juce::StringArray names;

    for (const auto& file : presetsFolder().findChildFiles (juce::File::findFiles, true, "*"))
        names.add (file.getRelativePathFrom (presetsFolder()));

    names.sort (false);
    return names;
}

#if ! JUCE_WINDOWS
/** Runs `body` in a child process and returns its exit code. The child must not touch the message loop. */
inline int inChildProcess (const std::function<int()>& body)
{
    const auto child = fork();

    if (child == 0)
        _exit (body());

    int status = 0;
    waitpid (child, &status, 0);
    return WIFEXITED (status) ? WEXITSTATUS (status) : 128;
}
#endif
