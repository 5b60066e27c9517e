#pragma once
#include <array>
#include <vector>

#include "game/app/BaseSingleton.h"
#include "game/liveops/GamePlayer.h"

// The simulated all-time ranking by rank level: the player among 49 made-up players whose
// levels are a fixed table and whose pictures and names are drawn once and kept.
class LevelRankModel : public BaseSingleton<LevelRankModel> {
public:
    static constexpr const char* kPlayerFile = "level_rank_list";
    static constexpr int kPlayers = 49;

    // The opponents' levels, high to low.
    static const std::array<int, kPlayers> levels;

    // The player's place (0-based, 49 = last) in the last list.
    int userIndex = 0;

    bool IsValid() const;
    // The 49 levels with the player's stored rank level inserted below every opponent whose
    // level reaches the player's shown level; sets userIndex.
    std::vector<int> GetTopListLevels();
    std::vector<int> TopListFor(int rankLevel);

    std::vector<GamePlayer> LevelRankListReserialize() const;
    void LevelRankListSerialize(const std::vector<GamePlayer>& players) const;
    void ClearData() const;
};
