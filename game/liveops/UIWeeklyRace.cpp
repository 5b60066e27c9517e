/*
 * Lays out the weekly standings: WeeklyRaceModel gives the scores and the player's place, and
 * RefreshContent fills the rows around that place and starts the scroll. Below the top three the
 * player's own item covers the row left free for it; in the top three the row itself shows the
 * player, and the highlight is hung on it, hidden until ShowUserEffect.
 */
#include "game/liveops/UIWeeklyRace.h"

#include "game/cardgame/progression/UserLevelModel.h"
#include "game/liveops/RankItem.h"
#include "game/liveops/ScrollGlide.h"
#include "game/liveops/WeeklyRaceModel.h"

void UIWeeklyRace::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

RankItem* UIWeeklyRace::Row(int index) const { return RankItem::At(rankItems, index); }

// Place 21 starts at 1 - 10/20 = 0.5; places above 11 start beyond 1, such as 1.4 for place 3.
float UIWeeklyRace::StartPosition(int u) {
    return u >= 3 ? 1.0f - static_cast<float>(u - 11) / 20.0f : 1.0f - static_cast<float>(u - 11) / 23.0f;
}

// Places 0 to 5 end at 1 and 23 to 25 at 0; between them place 12 ends at 10/19 + 0.1, about 0.63.
float UIWeeklyRace::TargetPosition(int u) {
    if (u < 6) return 1;
    if (u > 22) return 0;
    return static_cast<float>(22 - u) / 19.0f + 0.1f;
}


void UIWeeklyRace::RefreshContent() {
    WeeklyRaceModel& model = WeeklyRaceModel::Instance();
    // This call also sets userIndex, so it must come before userIndex is read below.
    const std::vector<int> standings = model.GetCurrentTopList();
    const std::vector<GamePlayer> players = model.GamePlayerListReserialize();
    const std::vector<int> order = model.RankPlayerListReserialize();
    const int u = model.userIndex;
    const int score = model.GetUserPassedLevelThisWeek();
    const UserLevelModel& user = UserLevelModel::Instance();
    RankItem* own = userItemInScroll.Get();
    if (own) own->ShowPlayer(u + 1, score, user.FrameIndex(), user.AvatarIndex(), frames, avatars);
    RankItem* userRow = Row(u);
    engine::GameObject* effect = objUserTop3Effect.Get();
    if (u >= 3) {
        if (own && userRow) own->Cover(*userRow);
        if (effect) effect->SetActive(false);
    } else {
        if (own) own->gameObject()->SetActive(false);
        if (effect && userRow) {
            engine::GameObject* anchor = userRow->gameObject()->FindChild(kUserChild);
            effect->SetParent(anchor ? anchor : userRow->gameObject());
            effect->transform().SetLocalPosition({0, 0, 0});
            effect->SetActive(false);
        }
        if (userRow) userRow->ShowPlayer(u + 1, score, user.level, user.level, frames, avatars);
    }
    ScrollGlide::Run(scrollRect, StartPosition(u), TargetPosition(u), kScrollSeconds);
    for (const int i : order) {
        // Opponents from the player's place on move down one row: with u = 4, opponent 3 keeps row
        // 3 and opponent 4 takes row 5. Row and player both come from i, so the week's order sets
        // only the sequence of filling.
        const int row = i < u ? i : i + 1;
        if (RankItem* item = Row(row)) item->ShowOpponent(row + 1, standings[static_cast<size_t>(row)], players[static_cast<size_t>(i)], frames, avatars);
    }
}

void UIWeeklyRace::ShowUserEffect(int) {
    if (WeeklyRaceModel::Instance().userIndex > 2) return;
    if (engine::GameObject* effect = objUserTop3Effect.Get()) effect->SetActive(true);
}
