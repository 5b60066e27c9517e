/*
 * Keeps the star chest's progress in Prefs and decides what each chest holds. AddOneStar fills the
 * current chest, and SetOpened empties it and raises the stored index. Indexes below 10 read their
 * items from a fixed table; later ones draw them on first request and store the draw. The member
 * chestIndex is a copy of the stored index, which both item getters renew before they or the draw
 * helpers use it.
 */
#include "game/liveops/StarChestModel.h"

#include <string>

#include "engine/io/Prefs.h"
#include "engine/platform/Random.h"

namespace {

engine::IPrefs& Prefs() { return engine::Prefs::Get(); }

struct Item {
    GameItem kind;
    int count;
};

// Rows are chest indexes and columns the three items: coins outside, a single special item in the
// middle. Drawn chests keep the same shape.
constexpr Item kStarBonus[StarChestModel::kFixedChests][StarChestModel::kItems] = {
    {{GameItem::Coins, 50}, {GameItem::Wild, 1}, {GameItem::Coins, 60}},
    {{GameItem::Coins, 60}, {GameItem::Turnover, 1}, {GameItem::Coins, 30}},
    {{GameItem::Coins, 60}, {GameItem::Undo, 1}, {GameItem::Coins, 20}},
    {{GameItem::Coins, 40}, {GameItem::Add3Cards, 1}, {GameItem::Coins, 20}},
    {{GameItem::Coins, 40}, {GameItem::Fireworks, 1}, {GameItem::Coins, 24}},
    {{GameItem::Coins, 80}, {GameItem::Undo, 1}, {GameItem::Coins, 40}},
    {{GameItem::Coins, 60}, {GameItem::AddJoker, 1}, {GameItem::Coins, 26}},
    {{GameItem::Coins, 80}, {GameItem::Wild, 1}, {GameItem::Coins, 36}},
    {{GameItem::Coins, 40}, {GameItem::Turnover, 1}, {GameItem::Coins, 20}},
    {{GameItem::Coins, 80}, {GameItem::Undo, 1}, {GameItem::Coins, 46}},
};

bool InRange(int itemIndex) { return itemIndex >= 0 && itemIndex < StarChestModel::kItems; }

std::string Keyed(const char* prefix, int itemIndex) { return prefix + std::to_string(itemIndex); }

} // namespace

int StarChestModel::GetStarCount() const { return Prefs().GetInt(kStarCountKey, 0); }

void StarChestModel::AddOneStar() {
    const int stars = GetStarCount();
    // Returning before the write and the action means listeners hear only of stars that really
    // counted.
    if (stars >= MAX_STARS) return;
    Prefs().SetInt(kStarCountKey, stars + 1);
    actionStarChanged();
}

bool StarChestModel::IsOpened() const { return Prefs().GetInt(kOpenedKey, 0) == 1; }

void StarChestModel::SetOpened() {
    Prefs().SetInt(kOpenedKey, 1);
    Prefs().SetInt(kStarCountKey, 0);
    // Raising the index also outdates the stored draw, which carries the old one. From here the
    // getters answer for the next chest, so the items must be read before this call.
    Prefs().SetInt(kIndexKey, GetChestIndex() + 1);
    chestIndex = GetChestIndex();
    // Comes last, so that listeners reading the model find zero stars and the new index.
    actionChestChanged();
}

int StarChestModel::GetChestIndex() const { return Prefs().GetInt(kIndexKey, 0); }

// The stored draw belongs to this chest and is one the draw could have made; anything else
// (another chest's, or a damaged store) is drawn afresh.
bool StarChestModel::HasValidDraw() const {
    if (Prefs().GetInt(kDrawnIndexKey, -1) != chestIndex) return false;
    for (int i = 0; i < kItems; ++i) {
        const int kind = Prefs().GetInt(Keyed(kDrawnKindKey, i), -1), count = Prefs().GetInt(Keyed(kDrawnCountKey, i), -1);
        // The middle item must be one Wild or one Fireworks, the outer two 10 to 29 coins; a
        // missing key reads as -1 and fails.
        const bool ok = i == 1 ? (kind == static_cast<int>(GameItem::Wild) || kind == static_cast<int>(GameItem::Fireworks)) && count == 1
                               : kind == static_cast<int>(GameItem::Coins) && count >= kDrawnCoinsMin && count <= kDrawnCoinsMax;
        if (!ok) return false;
    }
    return true;
}

void StarChestModel::EnsureDrawn() {
    if (HasValidDraw()) return;
    // The upper bound of Range is exclusive: this gives 0 or 1, and the coins below come from
    // Range(10, 30), hence 10 to 29.
    const int bonus = engine::Random::Range(0, 2) == 0 ? static_cast<int>(GameItem::Wild) : static_cast<int>(GameItem::Fireworks);
    for (int i = 0; i < kItems; ++i) {
        const bool coins = i != 1;
        Prefs().SetInt(Keyed(kDrawnKindKey, i), coins ? static_cast<int>(GameItem::Coins) : bonus);
        Prefs().SetInt(Keyed(kDrawnCountKey, i), coins ? engine::Random::Range(kDrawnCoinsMin, kDrawnCoinsMax + 1) : 1);
    }
    // Written last: if a new chest's draw is cut short, the stored index still names another chest
    // and the draw is made again.
    Prefs().SetInt(kDrawnIndexKey, chestIndex);
}

GameItem StarChestModel::GetItemType(int itemIndex) {
    chestIndex = GetChestIndex();
    if (!InRange(itemIndex)) return GameItem::Coins;
    // Index 3, the fourth chest, holds 40 Coins, one Add3Cards and 20 Coins; a negative stored
    // index is read as the first chest.
    if (chestIndex < kFixedChests) return kStarBonus[chestIndex < 0 ? 0 : chestIndex][itemIndex].kind;
    EnsureDrawn();
    return static_cast<GameItem>(Prefs().GetInt(Keyed(kDrawnKindKey, itemIndex), static_cast<int>(GameItem::Coins)));
}

int StarChestModel::GetItemCount(int itemIndex) {
    chestIndex = GetChestIndex();
    if (!InRange(itemIndex)) return 0;
    if (chestIndex < kFixedChests) return kStarBonus[chestIndex < 0 ? 0 : chestIndex][itemIndex].count;
    // Whichever getter is asked first makes the draw, and the other reads the same one, so kind
    // and count belong together.
    EnsureDrawn();
    return Prefs().GetInt(Keyed(kDrawnCountKey, itemIndex), 0);
}
