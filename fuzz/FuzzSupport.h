#pragma once

#include <juce_events/juce_events.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

/** What every reader's fuzzer shares: JUCE started once, the user's home moved into a fresh temporary folder
    (so that nothing the readers write lands in the real data folder), and scratch files for the inputs. */
namespace fuzz
{
/** Call once from LLVMFuzzerInitialize, before anything reads HOME. */
void startUp();

/** The input as text. */
inline std::string_view asText (const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*> (data), size };
}

/** Writes the input to a scratch file with this extension, replacing the previous one. */
juce::File writeScratchFile (const std::uint8_t* data, std::size_t size, const char* extension);

/** Stops the run with a message when a property of the reader does not hold. */
void require (bool condition, const char* what);
} // namespace fuzz
