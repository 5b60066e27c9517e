/*
 * Rebuilds the ranking on entering: the player's own row is laid over the list row at their place,
 * the list glides there, and the made-up players fill the other rows.
 */
#include "game/liveops/UILevelRank.h"

#include "game/cardgame/progression/UserLevelModel.h"
#include "game/liveops/LevelRankModel.h"
#include "game/liveops/RankItem.h"
#include "game/liveops/ScrollGlide.h"

void UILevelRank::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

// 1 is the top of the list and 0 the bottom. Ranks 1 to 5 give 1, u = 20 gives 25 / 45, about
// 0.56, and ranks from 46 give 0.
float UILevelRank::TargetPosition(int u) {
    const int rank = u + 1;
    if (rank < 6) return 1;
    if (rank > 45) return 0;
    return static_cast<float>(45 - u) / 45.0f;
}

void UILevelRank::RefreshContent() {
    LevelRankModel& model = LevelRankModel::Instance();
    const std::vector<int> list = model.GetTopListLevels();
    const std::vector<GamePlayer> players = model.LevelRankListReserialize();
    const int u = model.userIndex;
    const int level = UserLevelModel::Instance().level;
    auto row = [this](int r) { return RankItem::At(rankItems, r); };
    if (RankItem* own = userItemInScroll.Get()) {
        own->ShowPlayer(u + 1, level + 1, level, level, frames, avatars);
        if (RankItem* under = row(u)) own->Cover(*under);
    }
    ScrollGlide::Run(scrollRect, 0, TargetPosition(u), kScrollSeconds);
    for (int r = 0; r < static_cast<int>(list.size()); ++r) {
        if (r == u) continue;
        // The players list leaves the user out, so later rows shift by one: with u = 3, row 4
        // takes players[3].
        if (RankItem* item = row(r))
            item->ShowOpponent(r + 1, list[static_cast<size_t>(r)], players[static_cast<size_t>(r < u ? r : r - 1)], frames,
                               avatars);
    }
}
