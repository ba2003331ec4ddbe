// Damaged and hostile saved states, preset files, archives, scale files and preferences. Whatever they hold,
// the plug-in neither crashes nor hangs, writes nothing outside its data folder and leaves the presets that
// were already there as they were.

#include "tests/core/processor/ProcessorFixture.h"
#include "tests/presets/PresetTestSupport.h"
#include "tests/stress/HostileTexts.h"
#include "tests/stress/StressSupport.h"

#include <map>
#include <thread>

namespace
{
using namespace std::chrono_literals;

/** Every file of the home folder outside the data folder, with its size and time of change. */
std::map<juce::String, std::pair<juce::int64, juce::int64>> filesOutsideTheDataFolder()
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto dataFolder = PresetFiles::dataFolder();
    std::map<juce::String, std::pair<juce::int64, juce::int64>> files;

    // Folders are listed as well as files, so even an empty folder made in the wrong place shows
    // up. Links are not followed, so the walk stays in the home folder and can't circle.
    for (const auto& file :
         home.findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
        if (! file.isAChildOf (dataFolder) && file != dataFolder)
            files[file.getFullPathName()] = { file.getSize(), file.getLastModificationTime().toMilliseconds() };

    return files;
}

/** Three presets of the user's, written before the hostile input arrives, and a record of the home folder. */
class HostileInputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto* name : { "Warm Pad", "Bass Sweep", "Keep Me" })
        {
            auto record = makePreset (name, 0.25f);
            // The tests look these presets up by id, so the pattern "Warm Pad id" has to match the
            // literals they use.
            record.id = std::string (name) + " id";
            const auto file = presetsFolder().getChildFile (juce::String (name) + ".preset");
            writePresetFile (file, record);
            // The text is read back from disk rather than taken from the record, so TearDown
            // compares two results of the same loading call and any conversion on the way cancels
            // out.
            originals[file] = file.loadFileAsString();
        }
        // Taken last, once the fixture's own files are written and before the test body starts, so
        // a later difference comes from the time of the test.
        outside = filesOutsideTheDataFolder();
    }

    void TearDown() override
    {
        // By now the test body's processor and list are gone. Messages still queued are delivered
        // first, so that whatever they change on disk is included in the comparisons below.
        deliverPendingMessages();

        // A deleted preset is caught too: a missing file loads as an empty string, which differs
        // from the recorded text.
        for (const auto& [file, text] : originals)
            EXPECT_EQ (file.loadFileAsString(), text) << file.getFileName() << " was changed";

        const auto after = filesOutsideTheDataFolder();
        // A new path fails on `contains`, a rewritten file on its size or time. `contains` has to
        // come first, because `at` throws for a path that was not recorded.
        for (const auto& [path, stamp] : after)
            EXPECT_TRUE (outside.contains (path) && outside.at (path) == stamp)
                << path << " written outside the data folder";
    }

    /** Runs `job` on a host thread of its own, and fails if it has not finished within the deadline. */
    static void onHostThreadWithin (std::chrono::seconds deadline, const std::function<void()>& job)
    {
        std::atomic<bool> done { false };
        std::thread host (
            [&]
            {
                job();
                done = true;
            });
        // An EXPECT, not an ASSERT: returning here would destroy a thread that is still joinable,
        // which terminates the whole program. The join below also keeps `done` and `job` alive for
        // as long as the thread refers to them.
        EXPECT_TRUE (waitUntil ([&] { return done.load(); }, deadline)) << "hung";
        host.join();
    }

    std::map<juce::File, juce::String> originals;
    std::map<juce::String, std::pair<juce::int64, juce::int64>> outside;
};

bool playsFinite (PreparedProcessor& p)
{
    juce::AudioBuffer<float> buffer (4, PreparedProcessor::blockSize);
    for (int b = 0; b < 4; ++b)
    {
        // The buffer is refilled for each block because processBlock writes its output over the
        // input. Four blocks in a row let a bad value held in the processor's state surface later
        // than the first block.
        fillWithSine (buffer, 4);
        juce::MidiBuffer midi;
        p.processor.processBlock (buffer, midi);
        if (! allFinite (buffer, 2))
            return false;
    }
    return true;
}

bool finiteRatios (const std::array<double, Microtuning::numNotes>& ratios)
{
    // Zero and negative ratios count as failures along with infinity and NaN, since none of them
    // gives a usable pitch.
    return std::all_of (ratios.begin(), ratios.end(), [] (double r) { return std::isfinite (r) && r > 0.0; });
}
} // namespace

TEST_F (HostileInputTest, DamagedStatesRestoreSomethingOrNothingAndThePluginPlaysOn)
{
    PreparedProcessor p;
    juce::Random random (41);
    // Random values, so that the state to be damaged holds more than the defaults; the fixed seed
    // repeats the same values in each run.
    for (auto* parameter : p.processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
    juce::MemoryBlock saved;
    p.processor.getStateInformation (saved);

    for (const auto& [what, text] : hostileTexts (saved.toString().toStdString(), 41))
    {
        // One processor takes all the texts in turn, so each damaged state lands on whatever the
        // previous one left behind. The size passed excludes the string's terminating null.
        onHostThreadWithin (20s, [&] { p.processor.setStateInformation (text.data(), (int) text.size()); });
        EXPECT_TRUE (playsFinite (p)) << what;
        EXPECT_TRUE (finiteRatios (p.processor.getRatios())) << what;

        juce::MemoryBlock again;
        p.processor.getStateInformation (again);
        EXPECT_GT (again.getSize(), 0u) << what;
    }
}

TEST_F (HostileInputTest, DamagedPresetFilesAreScannedAndLoadedWithoutHarm)
{
    auto hostile = makePreset ("Keep Me", 0.9f);
    hostile.id = "Keep Me id"; // the id of a preset that is already there
    int count = 0;
    // The files are numbered, so none overwrites a preset from SetUp; the clash lies only in the
    // name and id inside them. They are written before the processor and the list exist, so the
    // initial scan meets them.
    for (const auto& [what, text] : hostileTexts (presetText (hostile), 7))
        presetsFolder().getChildFile ("hostile " + juce::String (count++) + ".preset").replaceWithText (text);

    PreparedProcessor p;
    juce::SharedResourcePointer<KorPresetList> list;
    ASSERT_TRUE (waitUntil ([&] { return list->loaded.load(); }, 60s)) << "the scan hung";
    waitForJobs (*list);

    for (const auto* id : { "Warm Pad id", "Bass Sweep id", "Keep Me id" })
    {
        // Loading by the ids from SetUp shows that the hostile files did not keep the original
        // presets from being found and played; TearDown then checks that their texts are
        // untouched.
        p.processor.loadPreset (*list->getPresetById (id));
        EXPECT_TRUE (playsFinite (p)) << id;
    }
}

TEST_F (HostileInputTest, HostileArchivesImportOnlyIntoThePresetsFolder)
{
    // Entries and presets named to escape the folder or after devices, and damaged texts. (A preset that
    // carries the id of one already there replaces it by design, so these carry ids of their own.)
    auto escaping = makePreset ("../../../../outside", 0.7f);
    auto device = makePreset ("CON", 0.6f);

    juce::ZipFile::Builder builder;
    std::vector<std::unique_ptr<juce::MemoryInputStream>> keep;
    const auto add = [&] (const std::string& text, const juce::String& entryName)
    {
        // The builder takes ownership of the stream but reads it only in writeToStream. By then
        // `text`, often a temporary, is gone, so the stream must keep its own copy, which is what
        // `true` asks for.
        builder.addEntry (new juce::MemoryInputStream (text.data(), text.size(), true), 9, entryName,
                          juce::Time::getCurrentTime());
    };
    // Two names are tested at once: the entry's path inside the archive, and the preset name
    // inside the text, either of which might be used to build a file name.
    add (presetText (escaping) + '\0', "../../../../escape.preset");
    add (presetText (device) + '\0', "/absolute/escape.preset");
    add (presetText (device) + '\0', "deep/er/device.preset");
    int count = 0;
    for (const auto& [what, text] : hostileTexts (presetText (escaping), 3))
        add (text, "hostile " + juce::String (count++) + ".preset");

    const auto archive = PresetFiles::dataFolder().getChildFile ("hostile.zip");
    {
        juce::FileOutputStream out (archive);
        ASSERT_TRUE (builder.writeToStream (out, nullptr));
    }

    // The same archive cut short, and bytes that are no archive at all.
    juce::MemoryBlock whole;
    archive.loadFileAsData (whole);
    const auto truncated = PresetFiles::dataFolder().getChildFile ("truncated.zip");
    // A zip file keeps its directory of entries at the end, so the first half has lost it.
    truncated.replaceWithData (whole.getData(), whole.getSize() / 2);
    const auto notAnArchive = PresetFiles::dataFolder().getChildFile ("noise.zip");
    notAnArchive.replaceWithText (hostileTexts ("PK\x03\x04", 5).back().second);

    PreparedProcessor p;
    juce::SharedResourcePointer<KorPresetList> list;
    ASSERT_TRUE (waitUntil ([&] { return list->loaded.load(); }, 60s));
    p.processor.importPresetFiles ({ archive, truncated, notAnArchive });
    waitForJobs (*list);

    EXPECT_TRUE (playsFinite (p));
    // This demands that the data folder's parent holds no file outside the data folder, so the
    // tests need a parent folder of their own.
    for (const auto& file : PresetFiles::dataFolder().getParentDirectory().findChildFiles (juce::File::findFiles, true))
        EXPECT_TRUE (file.isAChildOf (PresetFiles::dataFolder())) << file.getFullPathName();
}

TEST_F (HostileInputTest, DamagedScaleFilesLeaveAFiniteTuning)
{
    const std::string scale = "! hostile.scl\n!\nA scale\n 3\n!\n 100.0\n 5/4\n 2/1\n";
    const auto file = PresetFiles::dataFolder().getChildFile ("hostile.scl");
    PreparedProcessor p;

    // Each case aims at the arithmetic. 1e308 cents means 2^(1e308/1200), which overflows to
    // infinity, while 1e-300 cents rounds to a ratio of exactly 1, a period whose logarithm is
    // zero.
    const std::pair<const char*, std::string> extra[] {
        { "a pitch of 1e308 cents", "x\n 1\n 1e308\n" },
        { "a ratio of zero", "x\n 2\n 0/1\n 2/1\n" },
        { "a negative ratio", "x\n 2\n -3/2\n 2/1\n" },
        { "a ratio with a zero denominator", "x\n 2\n 3/0\n 2/1\n" },
        { "a count beyond the limit", "x\n 100000000\n 2/1\n" },
        { "a period of 1e-300 cents", "x\n 1\n 1e-300\n" },
        { "an exponent beyond any integer", "x\n 2\n 1.5e-99999999999999999999\n 2/1e99999999999999999999\n" },
    };
    auto cases = hostileTexts (scale, 13);
    for (const auto& c : extra)
        cases.emplace_back (c.first, c.second);

    std::string tinySteps = "x\n 126\n";
    // Twelve decimals keep the steps distinct: the first is written 0.000000001000 and the last,
    // the period, 0.000000126000. Neighbouring ratios then differ by only about 5.8e-13.
    for (int i = 1; i <= 126; ++i)
        tinySteps += juce::String (i * 1.0e-9, 12).toStdString() + "\n";
    cases.emplace_back ("126 steps of a billionth of a cent", tinySteps);

    for (const auto& [what, text] : cases)
    {
        file.replaceWithText (text);
        // The lowest and highest MIDI notes and one between them, so the scale is extended wholly
        // upwards, wholly downwards and both ways.
        for (const auto root : { 0, 69, 127 })
        {
            p.processor.loadScale (file, root);
            ASSERT_TRUE (finiteRatios (p.processor.getRatios())) << what << ", root " << root;
            for (const auto note : { 0, 64, 127 })
                EXPECT_TRUE (std::isfinite (p.processor.noteToNormalised (note, 60, 10.0))) << what;
        }
        EXPECT_TRUE (playsFinite (p)) << what;
    }
}

TEST_F (HostileInputTest, DamagedPreferencesGiveSettingsWithinTheirRanges)
{
    const auto file = PresetFiles::dataFolder().getChildFile ("Sondrel-Preferences.prf");
    const std::string good = R"({ "scale": 150, "cpu-quality": 2, "PresetBrowser": { "pBrws-Y": 100 } })";
    const std::pair<const char*, std::string> extra[] {
        { "settings of the wrong types",
          R"({ "scale": "big", "cpu-quality": [1], "PresetBrowser": 7, "knobRotation": {} })" },
        { "settings out of range",
          R"({ "scale": 1e300, "cpu-quality": -5, "PresetBrowser": { "pBrws-Y": -1e9, "pBrwsTags-X": 1e12, "presetSize": 99 } })" },
    };
    auto cases = hostileTexts (good, 17);
    for (const auto& c : extra)
        cases.emplace_back (c.first, c.second);

    for (const auto& [what, text] : cases)
    {
        // Written before the processor is made, so that each case is read by a fresh instance; the
        // inner scope destroys it before the next text replaces the file.
        file.replaceWithText (text);
        {
            PreparedProcessor p;
            ASSERT_TRUE (
                waitUntil ([&] { return ! p.processor.getPreferences().defaults->getShared().is_null(); }, 20s))
                << what;
            deliverPendingMessages();
            // Called once the defaults have arrived, so the browser's values come from the damaged
            // file. A "pBrws-Y" of -1e9 must still end between 0 and highestBrowserY.
            p.processor.getBrowserState().load();

            const auto& browser = p.processor.getBrowserState();
            EXPECT_TRUE (browser.browserY >= 0 && browser.browserY <= PresetBrowserState::highestBrowserY) << what;
            EXPECT_TRUE (browser.tagsX >= 0 && browser.tagsX <= PresetBrowserState::highestX) << what;
            EXPECT_TRUE (browser.presetSize >= 0 && browser.presetSize <= PresetBrowserState::highestPresetSize)
                << what;
            // The damaged file asks for -5 in one case and an array in another; both must leave a
            // value from 0 to 2.
            const auto quality = p.params().cpuQuality.load();
            EXPECT_TRUE (quality >= 0 && quality <= 2) << what;
            EXPECT_TRUE (playsFinite (p)) << what;
        }
        deliverPendingMessages();
    }
}
