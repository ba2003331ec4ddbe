/*
 * Maps parameter names to floats in the order they were added. Names sit in a reference-counted
 * block that several maps can share, values in a vector with the same indices; a lookup hashes
 * into the block's slots and compares the packed names. A map writes to a block only as its sole
 * holder and otherwise copies it first. When presets with equal names are read in a row, the
 * reader lends each new map the previous block and copies only if a name differs.
 */
#include "presets/record/PresetParameters.h"

#include <atomic>
#include <functional>
#include <stdexcept>

namespace
{
constexpr size_t notFound = static_cast<size_t> (-1);
constexpr size_t smallestTable = 16;

size_t hashOf (std::string_view key) noexcept
{
    return std::hash<std::string_view> {}(key);
}

/** A power of two with room for `count` keys at a load of at most one half. */
size_t tableSizeFor (size_t count)
{
    // 8 keys fit the smallest table of 16; 9 need 18 slots and get 32.
    auto size = smallestTable;

    while (size < 2 * count)
        size *= 2;

    return size;
}
} // namespace

//==============================================================================
size_t PresetParameters::Keys::find (std::string_view key) const noexcept
{
    if (slots.empty())
        return notFound;

    // The size is a power of two, so the mask does the work of a modulo.
    const auto mask = slots.size() - 1;

    // Linear probing that wraps at the end. It stops because at most half the slots are in use, so
    // a free one is always met.
    for (auto slot = hashOf (key) & mask;; slot = (slot + 1) & mask)
    {
        const auto stored = slots[slot];

        // A slot holds the key's index plus one, which leaves 0 to mean free.
        if (stored == 0)
            return notFound;

        if (this->key (stored - 1) == key)
            return stored - 1;
    }
}

void PresetParameters::Keys::rehash (size_t capacity)
{
    // `capacity` may exceed the keys present, which leaves room for later ones; the slots are
    // rebuilt from the stored names alone.
    slots.assign (tableSizeFor (capacity), 0);
    const auto mask = slots.size() - 1;

    for (size_t index = 0; index < ends.size(); ++index)
    {
        auto slot = hashOf (key (index)) & mask;

        while (slots[slot] != 0)
            slot = (slot + 1) & mask;

        slots[slot] = static_cast<std::uint32_t> (index + 1);
    }
}

// Does not look for duplicates: callers make sure that the key is new.
void PresetParameters::Keys::append (std::string_view newKey)
{
    bytes.append (newKey);
    // Each entry is the offset just past its key: "gain" then "mix" give the bytes "gainmix" and
    // the ends 4 and 7.
    ends.push_back (static_cast<std::uint32_t> (bytes.size()));

    if (slots.size() < 2 * ends.size())
    {
        // The new key is already in `ends`, so the rebuild places it too and nothing is left to
        // insert.
        rehash (ends.size());
        return;
    }

    const auto mask = slots.size() - 1;
    auto slot = hashOf (newKey) & mask;

    while (slots[slot] != 0)
        slot = (slot + 1) & mask;

    slots[slot] = static_cast<std::uint32_t> (ends.size());
}

//==============================================================================
const std::shared_ptr<PresetParameters::Keys>& PresetParameters::noKeys()
{
    // This static holder counts as one owner, so a map using the empty block is never alone with
    // it and copies it before adding a key.
    static const auto none = std::make_shared<Keys>();
    return none;
}

PresetParameters::PresetParameters (std::initializer_list<std::pair<std::string_view, float>> pairs)
{
    reserve (pairs.size());

    for (const auto& [key, value] : pairs)
        emplace (key, value);
}

PresetParameters::PresetParameters (PresetParameters&& other) noexcept
    : keys (std::exchange (other.keys, noKeys())), values (std::move (other.values))
{
    // The moved-from map now has the empty block, so it must hold no values either.
    other.values.clear();
}

PresetParameters& PresetParameters::operator= (PresetParameters&& other) noexcept
{
    if (this != &other)
    {
        keys = std::exchange (other.keys, noKeys());
        values = std::move (other.values);
        other.values.clear();
    }

    return *this;
}

void PresetParameters::clear()
{
    keys = noKeys();
    values.clear();
}

void PresetParameters::reserve (size_t count)
{
    values.reserve (count);

    // A count already covered leaves a shared block shared; only real growth makes a copy.
    if (count > keys->ends.size())
    {
        auto& own = ownKeys();
        own.ends.reserve (count);

        if (own.slots.size() < 2 * count)
            own.rehash (count);
    }
}

PresetParameters::const_iterator PresetParameters::find (std::string_view key) const
{
    const auto index = keys->find (key);
    // A missing key gives the position one past the last value.
    return { this, index == notFound ? values.size() : index };
}

const float& PresetParameters::at (std::string_view key) const
{
    const auto index = keys->find (key);

    if (index == notFound)
        throw std::out_of_range ("no such parameter");

    return values[index];
}

float& PresetParameters::operator[] (std::string_view key)
{
    if (const auto index = keys->find (key); index != notFound)
        return values[index];

    // A missing key is added with 0. The reference returned lasts only until a later addition
    // moves the values.
    appendNew (key, 0.0f);
    return values.back();
}

bool PresetParameters::emplace (std::string_view key, float value)
{
    if (keys->find (key) != notFound)
        return false;

    appendNew (key, value);
    return true;
}

bool PresetParameters::operator== (const PresetParameters& other) const
{
    if (size() != other.size())
        return false;

    for (size_t index = 0; index < values.size(); ++index)
    {
        // Order does not matter: with equal sizes and unique keys, finding each key of one map in
        // the other is enough. A NaN value makes a map unequal even to itself.
        const auto found = other.keys->find (keys->key (index));

        if (found == notFound || other.values[found] != values[index])
            return false;
    }

    return true;
}

PresetParameters::Keys& PresetParameters::ownKeys()
{
    // Alone with its block, a map may change it; otherwise it changes a copy of its own.
    if (keys.use_count() == 1)
    {
        // Pairs with the release by which the last other holder let go.
        std::atomic_thread_fence (std::memory_order_acquire);
        return *keys;
    }

    keepFirstKeys (keys, keys->ends.size());
    return *keys;
}

void PresetParameters::keepFirstKeys (const std::shared_ptr<Keys>& source, size_t count)
{
    // `source` may be this map's own `keys`, so the new block is finished before it replaces the
    // old one.
    auto own = std::make_shared<Keys>();

    if (count > 0)
    {
        // The end of the last key kept is also the byte length of all the keys kept.
        own->bytes.assign (source->bytes, 0, source->ends[count - 1]);
        own->ends.assign (source->ends.begin(), source->ends.begin() + static_cast<std::ptrdiff_t> (count));
    }

    own->rehash (count);
    keys = std::move (own);
}

void PresetParameters::appendNew (std::string_view key, float value)
{
    // Names and values grow together, so an index means the same parameter in both.
    ownKeys().append (key);
    values.push_back (value);
}

//==============================================================================
namespace
{
/** The block of the map that the last reader on this thread filled. */
std::shared_ptr<void>& lastReadOnThisThread()
{
    // Keeps the block alive after its map is gone. It also counts as a holder, so a map that gains
    // a key later copies the block and leaves this one as it was read.
    thread_local std::shared_ptr<void> last;
    return last;
}
} // namespace

PresetParameters::Reader::Reader (PresetParameters& target, size_t expectedCount) : parameters (target)
{
    parameters.clear();
    auto last = std::static_pointer_cast<Keys> (lastReadOnThisThread());

    // An equal count is only a hint; add compares the names one by one.
    if (last != nullptr && last->ends.size() == expectedCount)
    {
        candidate = std::move (last);
        // From here the map has more names than values, so it is not to be used until the reader
        // has ended.
        parameters.keys = candidate;
        parameters.values.reserve (expectedCount);
    }
    else
    {
        parameters.reserve (expectedCount);
    }
}

void PresetParameters::Reader::add (std::string_view key, float value)
{
    if (candidate != nullptr)
    {
        const auto index = parameters.values.size();

        // The bound comes first: a key beyond the expected count has no counterpart in the
        // candidate.
        if (index < candidate->ends.size() && candidate->key (index) == key)
        {
            parameters.values.push_back (value);
            return;
        }

        // Another key set: the keys that matched so far become this map's own.
        parameters.keepFirstKeys (candidate, index);
        // Makes room for the expected number of keys at once. After gain, mix, pan, a preset with
        // gain, mix, width keeps two names and adds the third below.
        parameters.keys->rehash (candidate->ends.size());
        candidate = nullptr;
    }

    parameters.emplace (key, value);
}

PresetParameters::Reader::~Reader()
{
    // Reading stopped early, so the names without a value are cut off.
    if (candidate != nullptr && parameters.values.size() < candidate->ends.size())
        parameters.keepFirstKeys (candidate, parameters.values.size());

    // An empty result leaves the remembered block in place for the next reading.
    if (! parameters.empty())
        lastReadOnThisThread() = parameters.keys;
}
