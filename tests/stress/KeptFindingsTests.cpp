// Inputs that once broke a reader, kept small in fixtures/, one folder per reader: each loads through its
// reader without harm.

#include "core/midi/Microtuning.h"
#include "presets/files/PresetFiles.h"
#include "presets/list/PresetArchiveJobs.h"
#include "presets/preferences/DefaultPluginPreferences.h"
#include "tests/core/processor/ProcessorFixture.h"
#include "tests/stress/StressSupport.h"

#include <map>

namespace
{
juce::File fixtures (const char* reader)
{
    return juce::File (SONDREL_STRESS_FIXTURES).getChildFile (reader);
}

bool playsFinite (juce::AudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (4, 256);
    fillWithSine (buffer, 4);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    return allFinite (buffer, 2);
}
} // namespace

TEST (KeptFindings, EachLoadsThroughItsReader)
{
    const std::map<const char*, std::function<void (const juce::File&)>> readers {
        { "state",
          [] (const juce::File& file)
          {
              juce::MemoryBlock bytes;
              file.loadFileAsData (bytes);
              PreparedProcessor p;
              p.processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
              EXPECT_TRUE (playsFinite (p.processor));
          } },
        { "preset",
          [] (const juce::File& file)
          {
              const auto record = KorPreset::fromFileText (file.loadFileAsString().toStdString());
              ASSERT_NE (record, nullptr);
              if (! record->corrupt)
              {
                  EXPECT_FALSE (KorPreset::fromFileText (record->toJson().dump (4))->corrupt);
              }
          } },
        { "archive",
          [] (const juce::File& file)
          {
              for (const auto& record : ImportPresetsWUndoJob::readPresets ({ file }, [] { return false; }))
                  EXPECT_FALSE (record->corrupt);
          } },
        { "scale",
          [] (const juce::File& file)
          {
              TuningScale scale;
              scale.setDefault();
              if (scale.loadFromFile (file))
              {
                  scale.buildFrequencyTable (60);
                  for (const auto ratio : scale.ratios)
                      EXPECT_TRUE (std::isfinite (ratio) && ratio > 0.0);
              }
          } },
        { "preferences",
          [] (const juce::File& file)
          {
              const auto value = DefaultPluginPreferences::loadOrCreate (file, [] { return false; });
              ASSERT_TRUE (value.has_value() && value->is_object());
          } },
    };

    int kept = 0;
    for (const auto& [reader, read] : readers)
        for (const auto& fixture : fixtures (reader).findChildFiles (juce::File::findFiles, false))
        {
            SCOPED_TRACE (juce::String (reader) + "/" + fixture.getFileName());
            // A copy, with the extension that the reader asks for: readers may replace what they cannot read.
            const auto copy = PresetFiles::dataFolder().getChildFile (fixture.getFileName());
            copy.getParentDirectory().createDirectory();
            ASSERT_TRUE (fixture.copyFileTo (copy));
            read (copy);
            ++kept;
        }

    EXPECT_GT (kept, 0);
}
