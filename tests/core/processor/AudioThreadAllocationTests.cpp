// Watches the allocator while the test thread plays the audio thread.

#include "core/processor/FilterVoice.h"
#include "tests/core/processor/ProcessorFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#if JUCE_WINDOWS
#include <malloc.h>
#endif

// Where the C library lets a program replace malloc, the watch counts the framework's own allocations too;
// sanitizers keep malloc for themselves.
#if defined(__GLIBC__) && ! defined(__SANITIZE_THREAD__) && ! defined(__SANITIZE_ADDRESS__)
#define SONDREL_WATCH_MALLOC 1
#else
#define SONDREL_WATCH_MALLOC 0
#endif

namespace
{
thread_local bool watching = false;
std::atomic<int> allocationsWhileWatching { 0 };

void* allocate (std::size_t size)
{
    // Counted by malloc itself where malloc is ours.
#if ! SONDREL_WATCH_MALLOC
    if (watching)
        allocationsWhileWatching.fetch_add (1);
#endif

    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (watching)
        allocationsWhileWatching.fetch_add (1);

    const auto a = static_cast<std::size_t> (alignment);
#if JUCE_WINDOWS
    // The Windows C runtime has no aligned_alloc: aligned blocks come from _aligned_malloc and go back
    // through _aligned_free.
    if (auto* p = _aligned_malloc (size == 0 ? 1 : size, a))
        return p;
#else
    if (auto* p = std::aligned_alloc (a, (size + a - 1) / a * a))
        return p;
#endif
    throw std::bad_alloc();
}

/** What every replaced delete does: count the free and give the block back to the C library. */
void release (void* p) noexcept
{
#if ! SONDREL_WATCH_MALLOC
    if (watching && p != nullptr)
        allocationsWhileWatching.fetch_add (1);
#endif
    std::free (p);
}

void freeAligned (void* p) noexcept
{
#if JUCE_WINDOWS
    if (watching && p != nullptr)
        allocationsWhileWatching.fetch_add (1);
    _aligned_free (p);
#else
    release (p);
#endif
}

/** Counts the allocations and frees of the calling thread while it lives. */
struct AllocatorWatch
{
    AllocatorWatch()
    {
        allocationsWhileWatching = 0;
        watching = true;
    }
    ~AllocatorWatch() { watching = false; }
};
} // namespace

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void* operator new (std::size_t size, std::align_val_t a)
{
    return allocateAligned (size, a);
}
void* operator new[] (std::size_t size, std::align_val_t a)
{
    return allocateAligned (size, a);
}
// The nothrow forms too, so that everything the replaced delete frees came from the replaced new (the delay
// pool asks for its memory this way).
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[] (std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new (size, tag);
}
void operator delete (void* p) noexcept
{
    release (p);
}
void operator delete[] (void* p) noexcept
{
    release (p);
}
void operator delete (void* p, std::size_t) noexcept
{
    release (p);
}
void operator delete[] (void* p, std::size_t) noexcept
{
    release (p);
}
void operator delete (void* p, std::align_val_t) noexcept
{
    freeAligned (p);
}
void operator delete[] (void* p, std::align_val_t) noexcept
{
    freeAligned (p);
}
void operator delete (void* p, std::size_t, std::align_val_t) noexcept
{
    freeAligned (p);
}
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept
{
    freeAligned (p);
}

#if SONDREL_WATCH_MALLOC
// The framework's containers take their memory from malloc directly.
extern "C" {
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void __libc_free (void*);

void* malloc (std::size_t size)
{
    if (watching)
        allocationsWhileWatching.fetch_add (1);
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    if (watching)
        allocationsWhileWatching.fetch_add (1);
    return __libc_calloc (count, size);
}

void* realloc (void* p, std::size_t size)
{
    if (watching)
        allocationsWhileWatching.fetch_add (1);
    return __libc_realloc (p, size);
}

void free (void* p)
{
    if (watching && p != nullptr)
        allocationsWhileWatching.fetch_add (1);
    __libc_free (p);
}
}
#endif

TEST (AudioThread, TheWatchSeesAnAllocation)
{
    const AllocatorWatch watch;
    auto* block = new std::array<char, 100>();
    const auto seen = allocationsWhileWatching.load();
    delete block;
    EXPECT_EQ (seen, 1);
}

TEST (AudioThread, NeverAllocatesThroughAutomationMidiPanicAndTypeChanges)
{
    PreparedProcessor p;
    auto& params = p.params();
    p.processor.setCCMapping (14, 21);

    // The first change of type builds the slots' pairs and pools for 48 kHz, off the audio thread.
    PreparedProcessor::set (*params.filter[0].selectedFilter, 1);
    PreparedProcessor::set (*params.filter[1].power, 1);
    p.settle (0.1f, 0.1f);

    // The blocks run on a thread of their own, as a host's audio thread would, away from the message thread.
    int firstAllocatingBlock = -1;
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (4, 512);
            juce::MidiBuffer midi;
            midi.ensureSize (4096);
            juce::Random random (11);
            const auto& all = params.inHostOrder();

            for (int block = 0; block < 400 && firstAllocatingBlock < 0; ++block)
            {
                for (int c = 0; c < 4; ++c)
                    for (int i = 0; i < 512; ++i)
                        buffer.setSample (c, i, random.nextFloat() - 0.5f);

                midi.clear();
                midi.addEvent (juce::MidiMessage::noteOn (1, 40 + block % 30, (juce::uint8) 100), 3);
                midi.addEvent (juce::MidiMessage::controllerEvent (1, 21, block % 128), 100);
                midi.addEvent (juce::MidiMessage::pitchWheel (1, (block * 97) % 16384), 200);
                midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, block % 2 == 0 ? 127 : 0), 250);
                midi.addEvent (juce::MidiMessage::noteOff (1, 40 + block % 30), 300);
                if (block % 50 == 25)
                    midi.addEvent (juce::MidiMessage::controllerEvent (1, 120, 0), 400);
                if (block % 70 == 35)
                    midi.addEvent (juce::MidiMessage::allNotesOff (1), 410);

                const AllocatorWatch watch;

                // Automation arrives on the audio thread, between blocks.
                for (int k = 0; k < 8; ++k)
                {
                    auto* parameter = all[(size_t) random.nextInt ((int) all.size())];
                    if (parameter != params.filter[0].selectedFilter && parameter != params.global.panic)
                        parameter->setValue (random.nextFloat());
                }
                params.global.panic->setValue (block % 60 < 30 ? 0.0f : 1.0f);
                if (block % 40 == 0)
                    params.filter[(size_t) (block / 40) % 3].selectedFilter->setValue (
                        params.filter[0].selectedFilter->normalise ((block / 40) % 2));

                p.processor.processBlock (buffer, midi);
                if (allocationsWhileWatching.load() != 0)
                    firstAllocatingBlock = block;
            }
        });
    audio.join();

    EXPECT_EQ (firstAllocatingBlock, -1);
}

namespace
{
/** Plays blocks of noise on a thread of its own, as a host's audio thread would, until every slot runs a pair
    built for the current rate and factor and another second has played. Returns the first block that allocated
    or freed, -1 when none did, or -2 when the slots did not settle within the deadline. */
int firstAllocatingBlockUntilSettled (PreparedProcessor& p, double sampleRate)
{
    int firstAllocatingBlock = -1;
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (4, PreparedProcessor::blockSize);
            juce::MidiBuffer midi;
            juce::Random random (5);
            const auto deadline = juce::Time::getMillisecondCounterHiRes() + 30000.0;
            const auto blocksPerSecond = (int) (sampleRate / PreparedProcessor::blockSize) + 1;
            int settledBlocks = 0;

            for (int block = 0; settledBlocks < blocksPerSecond; ++block)
            {
                if (juce::Time::getMillisecondCounterHiRes() > deadline)
                {
                    firstAllocatingBlock = -2;
                    return;
                }

                for (int c = 0; c < 4; ++c)
                    for (int i = 0; i < PreparedProcessor::blockSize; ++i)
                        buffer.setSample (c, i, random.nextFloat() - 0.5f);

                {
                    const AllocatorWatch watch;
                    p.processor.processBlock (buffer, midi);
                    if (allocationsWhileWatching.load() != 0)
                    {
                        firstAllocatingBlock = block;
                        return;
                    }
                }

                settledBlocks = p.anySlotChanging() ? 0 : settledBlocks + 1;
                if (settledBlocks == 0)
                    std::this_thread::yield(); // the builders get their turn while the slots wait for them
            }
        });
    audio.join();
    return firstAllocatingBlock;
}
} // namespace

TEST (AudioThread, NeverAllocatesAcrossAChangeOfRateOrQuality)
{
    PreparedProcessor p;
    auto& params = p.params();

    // Three delay-based types, whose lines live in the slots' pools, in three running slots.
    const std::array<int, 3> types { 42, 46, 36 };
    for (size_t slot = 0; slot < 3; ++slot)
    {
        PreparedProcessor::set (*params.filter[slot].selectedFilter, types[slot]);
        PreparedProcessor::set (*params.filter[slot].power, 1);
    }
    ASSERT_EQ (firstAllocatingBlockUntilSettled (p, 48000.0), -1);

    struct Change
    {
        const char* what;
        double rate;
        int quality;
    };
    // 48 kHz at quality 1 runs at a factor of 4, 96 kHz at 2; quality 2 at 96 kHz at 4, quality 0 at 1.
    for (const auto& change : { Change { "rate 96 kHz", 96000.0, 1 }, Change { "quality 2", 96000.0, 2 },
                                Change { "quality 0", 96000.0, 0 }, Change { "rate 48 kHz", 48000.0, 0 } })
    {
        SCOPED_TRACE (change.what);
        // The host prepares for a new rate on a thread of its own, while no block runs.
        if (change.rate != params.timing.sampleRate.load())
        {
            p.processor.setRateAndBufferSizeDetails (change.rate, PreparedProcessor::blockSize);
            p.processor.prepareToPlay (change.rate, PreparedProcessor::blockSize);
        }
        params.cpuQuality.store (change.quality);

        EXPECT_EQ (firstAllocatingBlockUntilSettled (p, change.rate), -1);

        // Each slot has swapped in a pair built for the new rate and factor.
        auto* voice = dynamic_cast<FilterVoice*> (p.processor.getSynth().getVoice (0));
        for (int slot = 0; slot < 3; ++slot)
        {
            EXPECT_EQ (voice->getSlot (slot).getCurrentBuild().sampleRate, change.rate);
            EXPECT_EQ (voice->getSlot (slot).getCurrentBuild().globalFactor, params.timing.oversamplingFactor.load());
        }
    }
}
