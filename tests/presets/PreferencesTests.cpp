/*
 * Checks how plug-in preferences travel between the file in the data folder, the defaults shared
 * by the instances and each instance's own copy. The file is loaded and saved in the background
 * and the results arrive as messages, so the tests wait for the shared data and then deliver
 * pending messages before they look at an instance. A change stays in its instance until
 * saveAsDefaults writes it out. The last group runs the preset browser's layout through the same
 * storage and into a list filter.
 */
#include "presets/preferences/PluginPreferences.h"
#include "presets/preferences/PresetBrowserState.h"
#include "tests/presets/PresetTestSupport.h"

namespace
{
juce::File preferencesFile()
{
    return PresetFiles::dataFolder().getChildFile ("Sondrel-Preferences.prf");
}

// Each setting pairs its key with the value that is returned when the key is missing or has the
// wrong type.
const PreferenceSetting<int> scale { "scale", 100 };
const PreferenceSetting<bool> knobRotation { "knobRotation", true };

/** Preferences whose shared file has been loaded. */
std::unique_ptr<PluginPreferences> loadedPreferences()
{
    auto preferences = std::make_unique<PluginPreferences>();
    // The file is read in the background, and a non-empty shared value is the sign that this has
    // ended.
    EXPECT_TRUE (waitUntil ([&] { return ! PluginPreferences::isEmpty (preferences->defaults->getShared()); }));
    // The instance takes its own copy when the message is delivered; until then changes to it are
    // lost.
    deliverPendingMessages();
    return preferences;
}

// The filter needs someone to ask about MIDI assignments; here no preset has one.
struct NoAssignments : PresetMidiInquirer
{
    bool presetHasMidiCC (const std::string&) override { return false; }
    bool presetHasMidiNote (const std::string&) override { return false; }
};
} // namespace

TEST (Preferences, FirstStartWritesTheDefaultFileAndInstanceChangesStayInTheInstance)
{
    const juce::SharedResourcePointer<KorPresetList> list; // creates the data folder, as the processor does
    const auto preferences = loadedPreferences();

    EXPECT_TRUE (presetsFolder().isDirectory());
    // The first file holds just these three members. Settings are not written with their defaults;
    // they are supplied on reading.
    EXPECT_EQ (preferencesFile().loadFileAsString(),
               R"({"Korvane":"Plugin Preferences","PluginName":"Sondrel","PluginVersion":"1.0.1"})");
    EXPECT_EQ (preferences->getInt (scale), 100);
    EXPECT_TRUE (preferences->getBool (knobRotation));

    preferences->setInt (scale, 150);
    EXPECT_EQ (preferences->getInt (scale), 150);
    EXPECT_FALSE (preferencesFile().loadFileAsString().contains ("scale"));
    EXPECT_TRUE (preferences->differsFromDefaults());

    preferences->saveAsDefaults();
    // Saving also runs in the background, so the text is polled for and not read once.
    ASSERT_TRUE (waitUntil ([] { return preferencesFile().loadFileAsString().contains (R"("scale":150)"); }));
    EXPECT_FALSE (preferences->differsFromDefaults());
}

TEST (Preferences, ASaveAsDefaultIsWrittenEvenWhenTheLastInstanceClosesAtOnce)
{
    // There is no preset list in this test to create the folder, and the file cannot be written
    // without it.
    PresetFiles::dataFolder().createDirectory();

    {
        const auto preferences = loadedPreferences();
        preferences->setInt (scale, 200);
        preferences->saveAsDefaults();
    }

    // Checked without waiting: closing the last instance must itself finish the write that is
    // still pending.
    EXPECT_TRUE (preferencesFile().loadFileAsString().contains (R"("scale":200)"));
}

TEST (Preferences, ASaveAsDefaultBeforeTheFileHasLoadedKeepsTheFile)
{
    PresetFiles::dataFolder().createDirectory();
    const juce::String stored = R"({"Korvane":"Plugin Preferences","PresetAuthor":"Me"})";
    ASSERT_TRUE (preferencesFile().replaceWithText (stored));

    {
        // Made directly, because loadedPreferences would wait for the load that this save has to
        // come before.
        PluginPreferences preferences;
        preferences.saveAsDefaults(); // the instance has no preferences yet
        EXPECT_TRUE (waitUntil ([&] { return ! PluginPreferences::isEmpty (preferences.defaults->getShared()); }));
    }

    // Compared in full: saving the empty instance must neither replace the file nor add members to
    // it.
    EXPECT_EQ (preferencesFile().loadFileAsString(), stored);
}

TEST (Preferences, FilesThatHoldNoObjectAreReplacedAndUnreadableOnesLeftAlone)
{
    PresetFiles::dataFolder().createDirectory();

    for (const auto* text : { "[1, 2]", "42", "{}", "not json", "" })
    {
        // Valid JSON is not enough: an array, a number and even an empty object count as holding
        // no preferences, and the default file takes their place.
        preferencesFile().replaceWithText (text);
        const auto preferences = loadedPreferences();
        EXPECT_EQ (preferencesFile().loadFileAsString(),
                   R"({"Korvane":"Plugin Preferences","PluginName":"Sondrel","PluginVersion":"1.0.1"})")
            << text;
    }

    // A preferences file too large to read is not read, and not replaced either.
    {
        juce::FileOutputStream stream (preferencesFile());
        // A stream on an existing file starts at its end, so it is moved back and the old content
        // cut off before writing.
        stream.setPosition (0);
        stream.truncate();
        stream.writeText ("{\"scale\": 120,", false, false, nullptr);
        // 17 MiB of spaces, 17825792 bytes, put the file above the size that is read.
        const std::string padding (17 * 1024 * 1024, ' ');
        stream.write (padding.data(), padding.size());
        stream.writeText ("}", false, false, nullptr);
    }

    // Taken after the block above has closed the stream, so that everything is on disk and
    // counted.
    const auto size = preferencesFile().getSize();

    {
        const auto preferences = loadedPreferences();
        EXPECT_EQ (preferencesFile().getSize(), size);
        // The instance still gets preferences to work with, built from defaults: the scale is 100
        // and not the 120 in the file.
        EXPECT_EQ (preferences->getInt (scale), 100);

        // Nor is a browser layout merged into it.
        preferences->saveBrowserStateAsDefault (PresetBrowserState::makeBrowserSetting());
    }

    // Looked at again once the instance has gone, since closing it finishes any write that was
    // pending.
    EXPECT_EQ (preferencesFile().getSize(), size);
}

TEST (Preferences, MembersOfTheWrongTypeReadAsTheDefault)
{
    PresetFiles::dataFolder().createDirectory();
    preferencesFile().replaceWithText (R"({"scale": "120", "knobRotation": 1, "cpu-quality": 150.7, "up": true})");
    const auto preferences = loadedPreferences();

    // The text "120" is not turned into a number, so the default 100 applies.
    EXPECT_EQ (preferences->getInt (scale), 100);
    EXPECT_TRUE (preferences->getBool ({ "knobRotation", true }));
    // A fraction is cut, 150.7 to 150, and then held within the bounds if some are given: with 0
    // to 2 the result is 2. A boolean reads as 1 where a number is wanted.
    EXPECT_EQ (preferences->getInt ({ "cpu-quality", 1 }), 150);
    EXPECT_EQ (preferences->getInt ({ "cpu-quality", 1 }, 0, 2), 2);
    EXPECT_EQ (preferences->getInt ({ "up", 0 }), 1);
    EXPECT_EQ (preferences->getString ({ "PresetAuthor", "nobody" }), "nobody");
}

TEST (Preferences, InstancesKeepTheirOwnCopies)
{
    PresetFiles::dataFolder().createDirectory();
    const auto first = loadedPreferences();
    // The second instance takes its copy from defaults that are already loaded; the delivery below
    // lets it arrive.
    const PluginPreferences second;
    deliverPendingMessages();

    first->setBool (knobRotation, false);
    EXPECT_TRUE (second.getBool (knobRotation));

    first->saveAsDefaults();
    // The first instance has now changed the shared defaults. The second keeps its own value
    // through this and merely reports that it differs from them.
    deliverPendingMessages();
    EXPECT_TRUE (second.getBool (knobRotation));
    EXPECT_TRUE (second.differsFromDefaults());
}

TEST (Preferences, ASavedStateCopyOutlivesTheSharedLoad)
{
    PresetFiles::dataFolder().createDirectory();
    PluginPreferences preferences;

    preferences.setInt (scale, 150); // lost: nothing loaded yet
    EXPECT_EQ (preferences.getInt (scale), 100);

    // Restored while the file may still be loading. The load that ends later must not overwrite
    // it, or a project would lose its saved settings.
    preferences.restoreFromState (*parseBoundedJson (R"({"scale": 75, "PluginVersion": "1.0.0"})"));
    ASSERT_TRUE (waitUntil ([&] { return ! PluginPreferences::isEmpty (preferences.defaults->getShared()); }));
    deliverPendingMessages();
    EXPECT_EQ (preferences.getInt (scale), 75);

    // Neither an array nor an empty object can stand for preferences, so both are ignored and the
    // state before them remains.
    preferences.restoreFromState (json::array());
    preferences.restoreFromState (json::object());
    EXPECT_EQ (preferences.getInt (scale), 75);
    // The member order and the older version come back as they were given, and nothing is added
    // from the shared defaults.
    EXPECT_EQ (dumpJson (preferences.getStateCopy()), R"({"scale":75,"PluginVersion":"1.0.0"})");
}

TEST (Preferences, ComparisonIgnoresMemberOrderAndTheWritingVersion)
{
    PresetFiles::dataFolder().createDirectory();
    const auto preferences = loadedPreferences();

    preferences->restoreFromState (
        *parseBoundedJson (R"({"PluginVersion": "1.0.0", "PluginName": "Sondrel", "Korvane": "Plugin Preferences"})"));
    // The members are in reverse order and the version is older than the one in the file, yet this
    // counts as equal.
    EXPECT_FALSE (preferences->differsFromDefaults());

    preferences->restoreFromState (*parseBoundedJson (R"({"PluginName": "Sondrel", "Korvane": "Plugin Preferences"})"));
    // A version that is missing altogether does count as a difference, and it is not filled in on
    // restoring.
    EXPECT_TRUE (preferences->differsFromDefaults());
    EXPECT_FALSE (preferences->getStateCopy().contains ("PluginVersion"));
}

//==============================================================================
TEST (PresetBrowserState, LoadsWhatIsStoredWithinBoundsAndSortsTheFilterOnce)
{
    const juce::SharedResourcePointer<KorPresetList> list;
    NoAssignments inquirer;
    PresetListFilter filter (*list, inquirer);
    const auto preferences = loadedPreferences();
    PresetBrowserState state (*preferences, filter);
    // Lets the state take in the loaded preferences first, so that the counters below start after
    // that and count one change alone.
    deliverPendingMessages();

    EXPECT_EQ (state.browserY, 255);
    EXPECT_EQ (state.presetSize, 1);

    int changes = 0, refilters = 0;
    const TypedListener<void> changed (state.changed, [&] { ++changes; });
    const TypedListener<void> sorted (filter.filterBroadcaster, [&] { ++refilters; });

    // -40 is raised to 0 and the size 9 lowered to 2, while 1 is accepted as true for an open
    // panel. The info panel's place is not given and keeps its 800.
    preferences->setJson (PresetBrowserState::makeBrowserSetting(),
                          *parseBoundedJson (R"({"pBrws-Y": 300, "pBrwsTags-X": -40, "pBrwsTags-Open": 1,
                                                 "pBrws-PresetSize": 9, "pBrws-SortBy": 2, "pBrws-SortAsc": false})"));
    deliverPendingMessages();

    EXPECT_EQ (state.browserY, 300);
    EXPECT_EQ (state.tagsX, 0);
    EXPECT_TRUE (state.tagsOpen);
    EXPECT_EQ (state.infoX, 800);
    EXPECT_EQ (state.presetSize, 2);
    EXPECT_EQ (filter.sortBy, 2);
    EXPECT_FALSE (filter.sortAscending);
    // Several members changed and two of them concern sorting, but one message goes out from each
    // broadcaster. Sorting once per member would do the work twice.
    EXPECT_EQ (changes, 1);
    EXPECT_EQ (refilters, 1);

    // A sort key is a number, a fractional one cut toward zero; a boolean is not one.
    for (const auto& [stored, sortBy] : { std::pair { "3.7", 3 }, { "true", 3 }, { "-1.5", -1 }, { "false", -1 } })
    {
        preferences->setJson (
            PresetBrowserState::makeBrowserSetting(),
            *parseBoundedJson (std::string (R"({"pBrws-SortBy": )") + stored + R"(, "pBrws-SortAsc": false})"));
        deliverPendingMessages();
        // The order of the cases matters: "true" is expected to leave the 3 of the case before it,
        // and "false" the -1.
        EXPECT_EQ (filter.sortBy, sortBy) << stored;
    }

    preferences->setJson (PresetBrowserState::makeBrowserSetting(),
                          *parseBoundedJson (R"({"pBrws-SortBy": 2, "pBrws-SortAsc": false})"));
    deliverPendingMessages();
    // The layout stored just before had two members only. The others kept their current values,
    // which is why 300 and the size 2 are written here; what is saved is the bounded state, not
    // the text that was loaded.
    state.infoOpen = false;
    state.save();
    deliverPendingMessages();
    EXPECT_EQ (dumpJson (preferences->getJson (PresetBrowserState::makeBrowserSetting())),
               R"({"pBrws-Y":300,"pBrwsTags-X":0,"pBrwsTags-Open":true,"pBrwsInfo-X":800,"pBrwsInfo-Open":false,)"
               R"("pBrws-PresetSize":2,"pBrws-SortBy":2,"pBrws-SortAsc":false})");
}

TEST (PresetBrowserState, OpeningAnnouncesOnceAndTheLayoutMergesIntoTheFile)
{
    const juce::SharedResourcePointer<KorPresetList> list;
    NoAssignments inquirer;
    PresetListFilter filter (*list, inquirer);
    const auto preferences = loadedPreferences();
    PresetBrowserState state (*preferences, filter);

    std::vector<bool> opened;
    const TypedListener<bool> listener (state.openChanged, [&] (bool open) { opened.push_back (open); });
    state.setOpen (true);
    state.setOpen (true);
    deliverPendingMessages();
    // The second call changes nothing and so must not be announced.
    EXPECT_EQ (opened, std::vector<bool> { true });

    // Another process saved a scale meanwhile: saving the layout keeps it.
    preferencesFile().replaceWithText (R"({"Korvane":"Plugin Preferences","scale":200})");
    state.browserY = 200;
    state.save();
    deliverPendingMessages();
    preferences->saveBrowserStateAsDefault (PresetBrowserState::makeBrowserSetting());
    ASSERT_TRUE (waitUntil ([] { return preferencesFile().loadFileAsString().contains ("pBrws-Y"); }));
    // The scale 200 exists in the file alone, not in this instance. It survives because the layout
    // is merged into what the file holds now.
    EXPECT_TRUE (preferencesFile().loadFileAsString().contains (R"("scale":200)"));
}

TEST (Preferences, AFileInAnotherEncodingIsReadAsTextAndKept)
{
    // Edited by hand in an 8-bit editor: the author's accent is one Windows-1252 byte.
    const auto text = inWindows1252 ("{\"scale\":150,\"PresetAuthor\":\"Jos\xc3\xa9\"}");
    // Written as raw bytes, since writing it as text would encode it again.
    writeBytes (preferencesFile(), text);

    const auto preferences = loadedPreferences();
    EXPECT_EQ (preferences->getInt (scale), 150);
    // The single byte has become the two UTF-8 bytes of the same letter.
    EXPECT_EQ (preferences->getString ({ "PresetAuthor", "" }), "Jos\xc3\xa9");
    juce::MemoryBlock bytes;
    ASSERT_TRUE (preferencesFile().loadFileAsData (bytes));
    EXPECT_EQ (std::string (static_cast<const char*> (bytes.getData()), bytes.getSize()), text)
        << "the file is the user's: not replaced";
}
