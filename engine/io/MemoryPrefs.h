/*
 * Implements the preferences interface over a single unordered map that can be searched by
 * string_view. The class does no locking, so callers on several threads must take turns.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/IPrefs.h"
#include "engine/io/PrefValue.h"

namespace engine {

// Preferences held in memory only: the store tests install, and the read copy
// behind the file-backed store.
class MemoryPrefs : public IPrefs {
public:
    int GetInt(std::string_view key, int def = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view def = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // There is nothing to make durable. The inherited CommitNow calls Flush, so it does nothing
    // here either.
    void Flush() override {}

    size_t Count() const { return m_values.size(); }
    // The order is that of the hash map and so unspecified. fn must not add or delete keys, as
    // that can invalidate the running iteration.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [key, value] : m_values) fn(key, value);
    }

private:
    // is_transparent, together with equal_to<>, lets find take a string_view without building a
    // string. Stored keys and views are hashed by the same function, so equal text gives equal
    // hashes.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> m_values;

    const PrefValue* Find(std::string_view key) const;
    void Put(std::string_view key, PrefValue value);
};

} // namespace engine
