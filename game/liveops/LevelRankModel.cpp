/*
 * Ranks the player against a fixed table of levels and passes the opponents' stored identities to
 * and from GamePlayer.
 */
#include "game/liveops/LevelRankModel.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "game/app/TimeManager.h"
#include "game/cardgame/progression/UserLevelModel.h"

const std::array<int, LevelRankModel::kPlayers> LevelRankModel::levels = {
    104, 99, 44, 40, 39, 39, 39, 34, 33, 31, 30, 30, 30, 30, 30, 24, 24, 22, 21, 19, 19, 19, 18, 18, 18,
    17,  17, 15, 14, 13, 13, 11, 10, 9,  8,  7,  7,  7,  6,  5,  4,  3,  2,  1,  1,  1,  1,  1,  1};

bool LevelRankModel::IsValid() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->isNetworkTimeReady;
}

std::vector<int> LevelRankModel::GetTopListLevels() { return TopListFor(UserLevelModel::Instance().level); }

std::vector<int> LevelRankModel::TopListFor(int rankLevel) {
    std::vector<int> list(levels.begin(), levels.end());
    // Relies on the table running high to low. Rank level 39 stops at the first 39, giving place 4
    // ahead of equal levels; rank level 0 finds nobody and comes last, at 49.
    const auto at = std::find_if(list.begin(), list.end(), [rankLevel](int l) { return l < rankLevel + 1; });
    // Taken before the insert, which invalidates the iterator. The returned list has 50 entries.
    userIndex = static_cast<int>(at - list.begin());
    list.insert(at, rankLevel);
    return list;
}

std::vector<GamePlayer> LevelRankModel::LevelRankListReserialize() const {
    return GamePlayer::LoadOrMake(kPlayerFile, kPlayers);
}

void LevelRankModel::LevelRankListSerialize(const std::vector<GamePlayer>& players) const {
    GamePlayer::WriteList(kPlayerFile, players);
}

void LevelRankModel::ClearData() const { engine::Files::Delete(kPlayerFile); }
