/*
 * Keeps a number per advert link in the preference store. Get, Set and Add reach it through Key,
 * so the same link and kind must be passed to find the same count.
 */
#include "game/shop/AdTapCounts.h"

#include <cstdint>
#include <cstdio>

#include "engine/io/Prefs.h"

namespace {

// 64-bit FNV-1a: stable across runs and builds, which std::hash is not.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and give
        // another hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

std::string AdTapCounts::Key(std::string_view link, Kind kind) {
    std::string key(kPrefix);
    if (kind == Kind::Icon) key += kIconMark;
    if (link.size() <= kMaxPlainLink) {
        key += link;
        return key;
    }
    // The '#', 16 digits and the end mark take 18 of the 20 characters.
    char hex[20];
    std::snprintf(hex, sizeof hex, "#%016llx", static_cast<unsigned long long>(Fnv1a(link)));
    key += hex;
    return key;
}

int AdTapCounts::Get(std::string_view link, Kind kind) { return engine::Prefs::Get().GetInt(Key(link, kind), 0); }

void AdTapCounts::Set(std::string_view link, int value, Kind kind) {
    engine::Prefs::Get().SetInt(Key(link, kind), value);
}

void AdTapCounts::Add(std::string_view link, int delta, Kind kind) { Set(link, Get(link, kind) + delta, kind); }
