// The built VST2 file loaded as a host loads it: its entry point and dispatcher called directly, with the
// structures and numbers of the VST 2.4 interface written out here rather than taken from the header that
// the plug-in was built with, so that a wrong value there shows.

#include "tests/plugin/PluginRunner.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace
{
namespace vst2
{
struct Effect;
using HostCallback = std::intptr_t (*) (Effect*, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                        void* ptr, float opt);
using Dispatcher = std::intptr_t (*) (Effect*, std::int32_t opcode, std::int32_t index, std::intptr_t value, void* ptr,
                                      float opt);

/** AEffect as the interface lays it out. */
struct Effect
{
    std::int32_t magic;
    Dispatcher dispatcher;
    void* process;
    void (*setParameter) (Effect*, std::int32_t index, float value);
    float (*getParameter) (Effect*, std::int32_t index);
    std::int32_t numPrograms, numParams, numInputs, numOutputs, flags;
    std::intptr_t reserved1, reserved2;
    std::int32_t initialDelay, realQualities, offQualities;
    float ioRatio;
    void* object;
    void* user;
    std::int32_t uniqueID, version;
    void* processReplacing;
    void* processDoubleReplacing;
    char future[56];
};

struct PinProperties
{
    char label[64];
    std::int32_t flags;
    std::int32_t arrangementType;
    char shortLabel[8];
    char future[48];
};

// Host opcodes
constexpr std::int32_t audioMasterAutomate = 0, audioMasterVersion = 1, audioMasterUpdateDisplay = 42;
// Plug-in opcodes
constexpr std::int32_t effOpen = 0, effClose = 1, effGetChunk = 23, effSetChunk = 24, effGetInputProperties = 33,
                       effGetOutputProperties = 34, effGetNumMidiInputChannels = 78, effGetNumMidiOutputChannels = 79;
// Pin flags
constexpr std::int32_t pinIsActive = 1, pinIsStereo = 2, pinUseSpeaker = 4;
} // namespace vst2

/** What each loaded instance told its host, by opcode. */
struct HostLog
{
    std::mutex lock;
    std::map<vst2::Effect*, std::map<std::int32_t, int>> calls;

    int count (vst2::Effect* effect, std::int32_t opcode)
    {
        const std::scoped_lock sl (lock);
        return calls[effect][opcode];
    }
};

HostLog hostLog;

std::intptr_t hostCallback (vst2::Effect* effect, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float)
{
    {
        const std::scoped_lock sl (hostLog.lock);
        ++hostLog.calls[effect][opcode];
    }
    return opcode == vst2::audioMasterVersion ? 2400 : 0;
}

/** The VST2 file, loaded once for the program and never unloaded, as a host scanning it would keep it. */
vst2::Effect* newInstance()
{
    static juce::DynamicLibrary library;
    static const auto opened = library.open (juce::File (SONDREL_VST2).getFullPathName());
    if (! opened)
        return nullptr;

    using Entry = vst2::Effect* (*) (vst2::HostCallback);
    auto* entry = reinterpret_cast<Entry> (library.getFunction ("VSTPluginMain"));
    if (entry == nullptr)
        return nullptr;

    auto* effect = entry (hostCallback);
    if (effect != nullptr)
        effect->dispatcher (effect, vst2::effOpen, 0, 0, nullptr, 0.0f);
    return effect;
}

void close (vst2::Effect* effect)
{
    effect->dispatcher (effect, vst2::effClose, 0, 0, nullptr, 0.0f);
}

std::vector<char> chunkOf (vst2::Effect* effect)
{
    void* data = nullptr;
    const auto size = effect->dispatcher (effect, vst2::effGetChunk, 0, 0, &data, 0.0f);
    if (data == nullptr || size <= 0)
        return {};
    const auto* bytes = static_cast<const char*> (data);
    return { bytes, bytes + size };
}
} // namespace

TEST (Vst2Entry, PinsAreActiveStereoSpeakersAndSixteenMidiChannelsComeIn)
{
    auto* effect = newInstance();
    ASSERT_NE (effect, nullptr);
    ASSERT_EQ (effect->numInputs, 4);
    ASSERT_EQ (effect->numOutputs, 2);

    const auto left = vst2::pinIsActive | vst2::pinIsStereo | vst2::pinUseSpeaker;
    const auto right = vst2::pinIsActive | vst2::pinUseSpeaker;
    ASSERT_EQ (left, 7);
    ASSERT_EQ (right, 5);

    auto flagsOf = [effect] (std::int32_t opcode, int count)
    {
        std::vector<int> flags;
        for (int pin = 0; pin < count; ++pin)
        {
            vst2::PinProperties properties {};
            properties.flags = -1;
            const auto answered = effect->dispatcher (effect, opcode, pin, 0, &properties, 0.0f);
            flags.push_back (answered == 1 ? properties.flags : -1);
        }
        return flags;
    };
    EXPECT_EQ (flagsOf (vst2::effGetInputProperties, 4), (std::vector<int> { left, right, left, right }));
    EXPECT_EQ (flagsOf (vst2::effGetOutputProperties, 2), (std::vector<int> { left, right }));

    EXPECT_EQ (effect->dispatcher (effect, vst2::effGetNumMidiInputChannels, 0, 0, nullptr, 0.0f), 16);
    EXPECT_EQ (effect->dispatcher (effect, vst2::effGetNumMidiOutputChannels, 0, 0, nullptr, 0.0f), 0);

    close (effect);
}

TEST (Vst2Entry, ARestoredStateReachesTheHostAsADisplayUpdateAndNoAutomation)
{
    // A state with three values moved away from where a fresh instance has them.
    auto* source = newInstance();
    ASSERT_NE (source, nullptr);
    const std::array<int, 3> moved { 0, 1, 2 };
    std::vector<float> values;
    for (const auto index : moved)
    {
        const auto before = source->getParameter (source, index);
        source->setParameter (source, index, before < 0.5f ? 0.9f : 0.1f);
        values.push_back (source->getParameter (source, index));
        ASSERT_NE (values.back(), before) << "parameter " << index;
    }
    const auto chunk = chunkOf (source);
    close (source);
    ASSERT_FALSE (chunk.empty());

    // The host restores it on its own thread, as it reopens a project.
    auto* target = newInstance();
    ASSERT_NE (target, nullptr);
    auto copy = chunk;
    target->dispatcher (target, vst2::effSetChunk, 0, (std::intptr_t) copy.size(), copy.data(), 0.0f);

    for (size_t i = 0; i < moved.size(); ++i)
        EXPECT_EQ (target->getParameter (target, moved[i]), values[i]) << "parameter " << moved[i];

    // The display update comes from the plug-in's own message thread; no automation comes before or with it.
    EXPECT_TRUE (waitUntil ([target] { return hostLog.count (target, vst2::audioMasterUpdateDisplay) > 0; }));
    EXPECT_EQ (hostLog.count (target, vst2::audioMasterAutomate), 0);

    close (target);
}
