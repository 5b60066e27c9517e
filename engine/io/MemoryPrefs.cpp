/*
 * Keeps one int or string per key in a hash map. Getters go through Find and setters through Put,
 * so the rules for lookup and replacement each live in one place.
 */
#include "engine/io/MemoryPrefs.h"

namespace engine {

// The pointer leads into the map: adding other keys leaves it valid, erasing its key or clearing
// the map does not.
const PrefValue* MemoryPrefs::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

// Searches with the view first, so a key string is built only for a new key.
void MemoryPrefs::Put(std::string_view key, PrefValue value) {
    auto it = m_values.find(key);
    if (it != m_values.end())
        it->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
}

int MemoryPrefs::GetInt(std::string_view key, int def) const {
    const PrefValue* v = Find(key);
    // get_if gives null for the other type and nothing is converted: after SetString("a", "5"),
    // GetInt("a", 7) returns 7.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

void MemoryPrefs::SetInt(std::string_view key, int value) { Put(key, value); }

std::string MemoryPrefs::GetString(std::string_view key, std::string_view def) const {
    const PrefValue* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool MemoryPrefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void MemoryPrefs::DeleteAll() { m_values.clear(); }

} // namespace engine
