#pragma once
#include <string>
#include <string_view>

// Tap and click counts of advert store links in the preference store. The links come from
// server replies, so every key lives under a prefix of its own and long links are hashed:
// no reply can name, and so overwrite, one of the game's keys. The big advert's clicks and
// the more-games tap flags share the store key of a link; icon taps are kept apart.
class AdTapCounts {
public:
    enum class Kind { Store, Icon };

    static constexpr std::string_view kPrefix = "adtap:";
    static constexpr std::string_view kIconMark = "ADIcon";
    // Longer links are keyed by their hash.
    static constexpr std::size_t kMaxPlainLink = 96;

    static std::string Key(std::string_view link, Kind kind = Kind::Store);
    static int Get(std::string_view link, Kind kind = Kind::Store);
    static void Set(std::string_view link, int value, Kind kind = Kind::Store);
    static void Add(std::string_view link, int delta, Kind kind = Kind::Store);
};
