// A ZIP archive of presets, as an import reads it: any bytes give some presets or none.

#include "fuzz/FuzzSupport.h"
#include "presets/list/PresetArchiveJobs.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::startUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto archive = fuzz::writeScratchFile (data, size, "zip");
    const auto records = ImportPresetsWUndoJob::readPresets ({ archive }, [] { return false; });

    for (const auto& record : records)
        fuzz::require (record != nullptr && ! record->corrupt, "only readable presets are imported");

    return 0;
}
