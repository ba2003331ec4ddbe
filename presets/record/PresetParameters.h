#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/** A preset's normalised parameter values by parameter ID: a map from text to float, kept compactly.

    A library holds thousands of presets that name the same two thousand parameters, so the IDs live in one
    immutable block that records share (copies share it, and so do files read one after the other that list
    the same IDs in the same order); each record owns only its values. A record that adds an ID it does not
    own alone first takes its own copy of the block.

    Keys are unique; iteration follows the order in which they were added, which has no meaning.
*/
class PresetParameters
{
    struct Keys;

public:
    using value_type = std::pair<std::string_view, float>;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PresetParameters::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        struct Arrow
        {
            value_type pair;
            const value_type* operator->() const noexcept { return &pair; }
        };

        const_iterator() = default;
        value_type operator*() const { return owner->entry (index); }
        Arrow operator->() const { return { owner->entry (index) }; }
        const_iterator& operator++() noexcept
        {
            ++index;
            return *this;
        }
        const_iterator operator++ (int) noexcept
        {
            auto before = *this;
            ++index;
            return before;
        }
        bool operator== (const const_iterator& other) const noexcept { return index == other.index; }
        bool operator!= (const const_iterator& other) const noexcept { return index != other.index; }

    private:
        friend class PresetParameters;
        const_iterator (const PresetParameters* parameters, size_t position) : owner (parameters), index (position) {}

        const PresetParameters* owner = nullptr;
        size_t index = 0;
    };

    using iterator = const_iterator;

    PresetParameters() = default;
    PresetParameters (std::initializer_list<std::pair<std::string_view, float>> pairs);
    PresetParameters (const PresetParameters&) = default;
    PresetParameters& operator= (const PresetParameters&) = default;

    /** A map moved from is empty. */
    PresetParameters (PresetParameters&& other) noexcept;
    PresetParameters& operator= (PresetParameters&& other) noexcept;

    size_t size() const noexcept { return values.size(); }
    bool empty() const noexcept { return values.empty(); }
    void clear();
    void reserve (size_t count);

    const_iterator begin() const noexcept { return { this, 0 }; }
    const_iterator end() const noexcept { return { this, values.size() }; }
    const_iterator find (std::string_view key) const;
    size_t count (std::string_view key) const { return find (key) != end() ? 1 : 0; }
    bool contains (std::string_view key) const { return find (key) != end(); }

    /** The value of a key; throws std::out_of_range when there is none. */
    const float& at (std::string_view key) const;

    /** The value of a key, added as 0 when it is not there yet. */
    float& operator[] (std::string_view key);

    /** Adds the key unless it is there already (the first value of a key is kept); true when it was added. */
    bool emplace (std::string_view key, float value);

    /** The same key set with equal values, whatever the order. */
    bool operator== (const PresetParameters& other) const;
    bool operator!= (const PresetParameters& other) const { return ! (*this == other); }

    //==============================================================================
    /** Fills an empty map from keys that arrive in order, sharing the ID block of the map read before on this
        thread when the keys are the same, in the same order. Duplicate keys keep their first value. */
    class Reader
    {
    public:
        explicit Reader (PresetParameters& target, size_t expectedCount);
        ~Reader();

        void add (std::string_view key, float value);

    private:
        PresetParameters& parameters;
        std::shared_ptr<Keys> candidate;
    };

private:
    struct Keys
    {
        std::string bytes;                // every key, one after the other
        std::vector<std::uint32_t> ends;  // where each key ends in `bytes`
        std::vector<std::uint32_t> slots; // open addressing: an entry's index plus one, 0 when free

        std::string_view key (size_t index) const noexcept
        {
            const auto start = index == 0 ? 0u : ends[index - 1];
            return std::string_view (bytes).substr (start, ends[index] - start);
        }

        size_t find (std::string_view key) const noexcept;
        void append (std::string_view key);
        void rehash (size_t capacity);
    };

    value_type entry (size_t index) const { return { keys->key (index), values[index] }; }
    Keys& ownKeys();
    void keepFirstKeys (const std::shared_ptr<Keys>& source, size_t count);
    void appendNew (std::string_view key, float value);

    /** The block of a map with no keys of its own, shared by every such map. */
    static const std::shared_ptr<Keys>& noKeys();

    std::shared_ptr<Keys> keys = noKeys(); // never changed while another map shares it
    std::vector<float> values;
};
