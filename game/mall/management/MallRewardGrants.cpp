/*
 * Adds rewards directly to counters in the preferences, where a missing counter starts from 0.
 */
#include "game/mall/management/MallRewardGrants.h"

#include <array>
#include <string>

#include "engine/io/Prefs.h"

namespace {
constexpr std::array<std::string_view, 3> kTrees = {"Green", "Blue", "Red"};

void Add(const std::string& key, int count) {
    engine::IPrefs& prefs = engine::Prefs::Get();
    prefs.SetInt(key, prefs.GetInt(key, 0) + count);
}
} // namespace

void MallRewardGrants::BoostItem(std::string_view kind, std::string_view duration) {
    // The key's spelling is part of the stored data; changing it would leave existing counts
    // behind.
    Add("booser_count_" + std::string(kind) + "_" + std::string(duration), 1);
}

void MallRewardGrants::Gears(int tree, int count) {
    // An unknown tree or a count of zero or less changes nothing; tree 1 with count 5 adds 5 to
    // "reseach_gearBlue".
    if (tree < 0 || tree >= static_cast<int>(kTrees.size()) || count <= 0) return;
    Add("reseach_gear" + std::string(kTrees[static_cast<size_t>(tree)]), count);
}
