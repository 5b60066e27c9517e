#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/liveops/Quest.h"

// The 32 quest definitions of the "Quest" asset, read and checked once. A definition that
// cannot be run (a missing element, an unknown kind or reward word, a goal, limit or reward
// below 1) is logged and left out; its places in the chain take the next usable definition,
// so no quest ever divides by a zero goal or pays a reward nobody defined.
class QuestDefinitions {
public:
    static constexpr int kCount = 32;
    static constexpr const char* kAsset = "Quest";

    // Used only when not one definition is usable: play 3 games in 2 hours for 50 coins.
    static const Quest kFallback;

    // The packaged asset; a missing or unreadable one is logged and leaves only the fallback.
    static QuestDefinitions Load();
    static QuestDefinitions Parse(std::string_view xml);
    // Definitions given directly, slot 0 first (at most 32).
    static QuestDefinitions Of(const std::vector<Quest>& quests);

    // The definition that the chain's place `index` runs (index, startTime and progress unset).
    const Quest& For(int index) const;
    // Whether slot `slot` (0 to 31) held a usable definition.
    bool IsUsable(int slot) const { return slot >= 0 && slot < kCount && m_slots[slot].has_value(); }
    int UsableCount() const;

private:
    // Every slot's definition: its own, else the next usable one, else the fallback.
    void Resolve();

    std::array<std::optional<Quest>, kCount> m_slots;
    static constexpr int kNone = -1;
    // The slot each slot plays, kNone for the fallback.
    std::array<int, kCount> m_resolved{};
};
