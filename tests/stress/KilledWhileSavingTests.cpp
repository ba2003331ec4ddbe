// A process killed at any moment while it saves presets leaves every preset file whole: the old text or
// the new one, never a mixture or a stump.

#include "presets/list/PresetListJobs.h"
#include "tests/presets/PresetTestSupport.h"
#include "tests/stress/StressSupport.h"

#if ! JUCE_WINDOWS
#include <csignal>

namespace
{
using namespace std::chrono_literals;

/** A preset of some size, so that a write takes long enough to be cut. */
KorPreset versionOf (const std::string& name, int version)
{
    auto record = makePreset (name, 0.1f * (float) version);
    record.id = name + " id";
    for (int i = 0; i < 400 * (version + 1); ++i)
        record.parameters["Parameter " + std::to_string (i)] = (float) version;
    return record;
}
} // namespace

TEST (KilledWhileSaving, EveryPresetIsWholeOldOrNew)
{
    const std::vector<std::string> names { "Alpha", "Beta", "Gamma", "Delta" };
    for (const auto& name : names)
        ASSERT_TRUE (
            PresetListFiles::writePreset (presetsFolder().getChildFile (name + ".preset"), versionOf (name, 0)));

    // Whole means that it reads, with one version's parameters (the dates are those of the moment of writing).
    const auto isWhole = [] (const std::string& name, const std::string& text)
    {
        const auto read = KorPreset::fromFileText (text);
        return ! read->corrupt && read->id == name + " id"
               && (read->parameters == versionOf (name, 0).parameters
                   || read->parameters == versionOf (name, 1).parameters);
    };

    juce::Random random (1234);
    RoundBudget budget (40, 30s);

    while (budget.next())
    {
        int ready[2];
        ASSERT_EQ (pipe (ready), 0);
        const auto child = fork();

        if (child == 0)
        {
            // Saves the two versions in turn until it is killed; says so once it has begun.
            close (ready[0]);
            for (int round = 0;; ++round)
            {
                for (const auto& name : names)
                    PresetListFiles::writePreset (presetsFolder().getChildFile (name + ".preset"),
                                                  versionOf (name, round % 2));
                if (round == 0)
                    juce::ignoreUnused (write (ready[1], "!", 1));
            }
        }

        close (ready[1]);
        char byte = 0;
        ASSERT_EQ (read (ready[0], &byte, 1), 1) << "the child did not begin";
        close (ready[0]);

        juce::Thread::sleep (random.nextInt (25));
        kill (child, SIGKILL);
        int status = 0;
        waitpid (child, &status, 0);
        ASSERT_TRUE (WIFSIGNALED (status));

        for (const auto& name : names)
        {
            const auto text = presetsFolder().getChildFile (name + ".preset").loadFileAsString().toStdString();
            ASSERT_TRUE (isWhole (name, text)) << name << " is neither version after round " << budget.roundsDone()
                                               << " (" << text.size() << " bytes)";
        }
    }

    // What a kill leaves besides them is a hidden temporary, which the scan passes over.
    juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);
    for (const auto& name : names)
        EXPECT_TRUE (list->containsPreset (name + " id")) << name;
    for (const auto& file : presetsFolder().findChildFiles (juce::File::findFiles, true, "*"))
        EXPECT_TRUE (file.hasFileExtension ("preset") || file.getFileName().endsWith (".tmp")) << file.getFileName();
}
#endif
