#pragma once

// Lookups that treat a missing key as an empty value instead of a failure.
class DictionaryExtension {
public:
    // The value stored under key, or an empty (value-initialised) one when the key is absent:
    // nullptr for pointers and handles, "" for texts, 0 for numbers.
    template <typename Map, typename Key>
    static typename Map::mapped_type TryGet(const Map& dictionary, const Key& key)
    {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return typename Map::mapped_type{};
        return it->second;
    }
};
