// The built plug-in files loaded as a host loads them, through their entry points. The VST2 file's dispatcher is
// called with the structures and numbers of the VST 2.4 interface written out here rather than taken from the
// header that the plug-in was built with, so that a wrong value there shows; the VST3 file is driven through
// the VST3 SDK's interfaces, with a component handler of the test's own that counts what the plug-in sends.

#include "tests/plugin/PluginRunner.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>
#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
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

/** The state of an instance whose parameters at these host indices were moved to these values. */
std::vector<char> stateWith (const std::vector<std::pair<int, float>>& moves)
{
    auto* source = newInstance();
    if (source == nullptr)
        return {};
    for (const auto& [index, value] : moves)
        source->setParameter (source, index, value);
    auto chunk = chunkOf (source);
    close (source);
    return chunk;
}

namespace vst3
{
using namespace Steinberg;

bool sameId (const TUID a, const TUID b)
{
    return std::memcmp (a, b, sizeof (TUID)) == 0;
}

/** An object of the test's that the plug-in holds only while the test does. */
template <typename Interface>
struct Owned : Interface
{
    tresult PLUGIN_API queryInterface (const TUID iid, void** object) override
    {
        if (sameId (iid, FUnknown_iid) || answers (iid))
        {
            *object = static_cast<Interface*> (this);
            addRef();
            return kResultOk;
        }
        *object = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return (uint32) ++references; }
    uint32 PLUGIN_API release() override { return (uint32) --references; }

    virtual bool answers (const TUID iid) const = 0;
    std::atomic<int> references { 1 };
};

/** A stream over bytes in memory, as a host hands the plug-in its stored state. */
struct Stream : Owned<IBStream>
{
    explicit Stream (std::vector<char> data) : bytes (std::move (data)) {}

    bool answers (const TUID iid) const override { return sameId (iid, IBStream_iid); }

    tresult PLUGIN_API read (void* buffer, int32 count, int32* done) override
    {
        const auto n = std::clamp<int64> (count, 0, (int64) bytes.size() - position);
        std::memcpy (buffer, bytes.data() + position, (size_t) n);
        position += n;
        if (done != nullptr)
            *done = (int32) n;
        return kResultOk;
    }
    tresult PLUGIN_API write (void*, int32, int32*) override { return kNotImplemented; }
    tresult PLUGIN_API seek (int64 offset, int32 mode, int64* result) override
    {
        const auto base = mode == kIBSeekSet ? 0 : (mode == kIBSeekCur ? position : (int64) bytes.size());
        position = std::clamp<int64> (base + offset, 0, (int64) bytes.size());
        if (result != nullptr)
            *result = position;
        return kResultOk;
    }
    tresult PLUGIN_API tell (int64* result) override
    {
        if (result != nullptr)
            *result = position;
        return kResultOk;
    }

    std::vector<char> bytes;
    int64 position = 0;
};

/** Counts the plug-in's edits, restarts and dirty marks; they arrive on any thread. */
struct Handler : Owned<Vst::IComponentHandler>, Vst::IComponentHandler2
{
    bool answers (const TUID iid) const override
    {
        return sameId (iid, Vst::IComponentHandler_iid) || sameId (iid, Vst::IComponentHandler2_iid);
    }
    tresult PLUGIN_API queryInterface (const TUID iid, void** object) override
    {
        if (sameId (iid, Vst::IComponentHandler2_iid))
        {
            *object = static_cast<Vst::IComponentHandler2*> (this);
            addRef();
            return kResultOk;
        }
        return Owned::queryInterface (iid, object);
    }
    uint32 PLUGIN_API addRef() override { return Owned::addRef(); }
    uint32 PLUGIN_API release() override { return Owned::release(); }

    tresult PLUGIN_API beginEdit (Vst::ParamID) override { return kResultOk; }
    tresult PLUGIN_API performEdit (Vst::ParamID, Vst::ParamValue) override
    {
        ++edits;
        return kResultOk;
    }
    tresult PLUGIN_API endEdit (Vst::ParamID) override { return kResultOk; }
    tresult PLUGIN_API restartComponent (int32 flags) override
    {
        if ((flags & Vst::kParamTitlesChanged) != 0)
            ++titleChanges;
        return kResultOk;
    }
    tresult PLUGIN_API setDirty (TBool) override
    {
        ++dirtyMarks;
        return kResultOk;
    }
    tresult PLUGIN_API requestOpenEditor (FIDString) override { return kNotImplemented; }
    tresult PLUGIN_API startGroupEdit() override { return kNotImplemented; }
    tresult PLUGIN_API finishGroupEdit() override { return kNotImplemented; }

    std::atomic<int> edits { 0 }, titleChanges { 0 }, dirtyMarks { 0 };
};

/** A component and its controller, created from the VST3 file's factory and connected as a host connects them. */
struct Instance
{
    Instance()
    {
        static juce::DynamicLibrary library;
        static const auto opened = [&]
        {
            if (! library.open (builtPluginFiles().front().binary.getFullPathName()))
                return false;
            using ModuleEntry = bool (*) (void*);
            if (auto* entry = reinterpret_cast<ModuleEntry> (library.getFunction ("ModuleEntry")))
                return entry (library.getNativeHandle());
            return true;
        }();
        if (! opened)
            return;

        using Factory = IPluginFactory* (*) ();
        auto* getFactory = reinterpret_cast<Factory> (library.getFunction ("GetPluginFactory"));
        auto* factory = getFactory != nullptr ? getFactory() : nullptr;
        if (factory == nullptr)
            return;
        // The factory comes with a reference of the host's own, which the host gives back.
        const std::unique_ptr<IPluginFactory, void (*) (IPluginFactory*)> factoryReference (
            factory, [] (IPluginFactory* held) { held->release(); });

        for (int32 i = 0; i < factory->countClasses() && component == nullptr; ++i)
        {
            PClassInfo info;
            if (factory->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0)
                factory->createInstance (info.cid, Vst::IComponent_iid, reinterpret_cast<void**> (&component));
        }
        TUID controllerId {};
        if (component == nullptr || component->initialize (nullptr) != kResultOk
            || component->getControllerClassId (controllerId) != kResultOk)
            return;
        factory->createInstance (controllerId, Vst::IEditController_iid, reinterpret_cast<void**> (&controller));
        if (controller == nullptr || controller->initialize (nullptr) != kResultOk)
            return;

        component->queryInterface (Vst::IConnectionPoint_iid, reinterpret_cast<void**> (&componentPoint));
        controller->queryInterface (Vst::IConnectionPoint_iid, reinterpret_cast<void**> (&controllerPoint));
        if (componentPoint == nullptr || controllerPoint == nullptr)
            return;
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
        controller->setComponentHandler (&handler);
        ready = true;
    }

    ~Instance()
    {
        if (ready)
        {
            controller->setComponentHandler (nullptr);
            componentPoint->disconnect (controllerPoint);
            controllerPoint->disconnect (componentPoint);
        }
        for (auto* object : std::initializer_list<FUnknown*> { componentPoint, controllerPoint })
            if (object != nullptr)
                object->release();
        if (controller != nullptr)
        {
            controller->terminate();
            controller->release();
        }
        if (component != nullptr)
        {
            component->terminate();
            component->release();
        }
    }

    /** What a host does as it reopens a project: the component's state, then the same bytes to the controller. */
    void restore (const std::vector<char>& state)
    {
        Stream stream (state);
        component->setState (&stream);
        stream.position = 0;
        controller->setComponentState (&stream);
    }

    Handler handler;
    Vst::IComponent* component = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint* componentPoint = nullptr;
    Vst::IConnectionPoint* controllerPoint = nullptr;
    bool ready = false;
};
} // namespace vst3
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
    // A state with three values moved away from where a fresh instance has them: routing, order and main out.
    auto* target = newInstance();
    ASSERT_NE (target, nullptr);
    const std::vector<std::pair<int, float>> moves { { 0, 1.0f }, { 1, 1.0f }, { 2, 0.5f } };
    for (const auto& [index, value] : moves)
        ASSERT_NE (target->getParameter (target, index), value) << "parameter " << index;
    auto chunk = stateWith (moves);
    ASSERT_FALSE (chunk.empty());

    // The host restores it on its own thread, as it reopens a project.
    target->dispatcher (target, vst2::effSetChunk, 0, (std::intptr_t) chunk.size(), chunk.data(), 0.0f);
    for (const auto& [index, value] : moves)
        EXPECT_EQ (target->getParameter (target, index), value) << "parameter " << index;

    // The display update comes from the plug-in's own message thread; no automation comes before or with it.
    EXPECT_TRUE (waitUntil ([target] { return hostLog.count (target, vst2::audioMasterUpdateDisplay) > 0; }));
    EXPECT_EQ (hostLog.count (target, vst2::audioMasterAutomate), 0);

    close (target);
}

TEST (Vst3Entry, ARestoredStateIsNeitherEditedNorMarkedAsChanged)
{
    // Main out, the first slot's type (12) and its cutoff (14) moved; the new type renames sliders.
    const auto state = stateWith ({ { 2, 0.5f }, { 12, 0.3f }, { 14, 0.25f } });
    ASSERT_FALSE (state.empty());

    vst3::Instance instance;
    ASSERT_TRUE (instance.ready);
    instance.restore (state);

    // The renamed sliders reach the host from the plug-in's message thread, after anything else the restore
    // queued there; by then no edit and no mark of a changed state has come.
    EXPECT_TRUE (waitUntil ([&] { return instance.handler.titleChanges.load() > 0; }));
    EXPECT_EQ (instance.handler.edits, 0);
    EXPECT_EQ (instance.handler.dirtyMarks, 0);
}
