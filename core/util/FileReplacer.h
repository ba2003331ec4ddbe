#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/**
    Replaces a user's file so that it is never left half written: the content goes into a temporary file next
    to it, is read back and compared, and only then moved over the old file. The parent folder is created when
    missing. Returns false, with the old file untouched and no temporary left behind, when any step fails.
*/
bool replaceFileSafely (const juce::File& file, std::string_view content);
bool replaceFileSafely (const juce::File& file, const juce::MemoryBlock& content);
