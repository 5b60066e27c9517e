/*
 * Follows points from a matched pair to the level score through the real score display parts, with
 * no cards dealt. A pair handed to the score keeper sends a label on its way and later steps the
 * combo banner; the level score changes when the label lands or when pending points are settled.
 * Score changes drive the star bar, and a separate coin bonus pays after five pairs. The tests
 * advance time to points just before and after these moments, because the order of landing, taking
 * back and settling decides the total.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/cardgame/board/CoinBonus.h"
#include "game/cardgame/board/Combo.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/LevelScoreHudTemplate.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "game/cardgame/board/StarProgress.h"
#include "LevelAssetsFixture.h"

namespace {

constexpr CardKind S = CardKind::spade, H = CardKind::heart, C = CardKind::club, J = CardKind::joker;

// The score parts of a level view whose star targets are 100, 200 and 300.
class ScoreHudTest : public qvtest::LevelAssetsFixture {
protected:
    void SetUp() override {
        LevelAssetsFixture::SetUp();
        PutLevel(1, LevelXml({{1, 360, 900}}, "sh", {1, 2, 3}));
        // Chosen before the display is built, so its parts and the score readers below refer to
        // the same level.
        LevelDataManager::Instance().SetCurrentLevel(1);
        view = engine::GameObject::Create("View");
        engine::GameObject* boardObj = engine::GameObject::Create("Board", view);
        boardObj->SetActive(false); // never dealt: only the score parts play
        auto* board = boardObj->AddComponent<SolitaireMatch>();
        engine::GameObject* hud = LevelScoreHudTemplate::Build(view, *board);
        keeper = view->GetComponentInChildren<SolitareMatchScore>();
        stars = hud->GetComponentInChildren<StarProgress>();
        combo = hud->GetComponentInChildren<Combo>();
        bonus = hud->GetComponentInChildren<CoinBonus>();
        // The keeper is searched from the view and the others from the display; a missing part
        // stops the setup here and not at a null pointer in a test.
        ASSERT_TRUE(keeper && stars && combo && bonus);
    }
    static int LevelScore() { return LevelDataManager::Instance().CurrentScore(); }
    static int LevelPoints() { return LevelDataManager::Instance().CurrentPoints(); }
    void Pair(CardKind a, CardKind b) { keeper->AddScore(a, b, {0, 0, 0}); }

    engine::GameObject* view = nullptr;
    SolitareMatchScore* keeper = nullptr;
    StarProgress* stars = nullptr;
    Combo* combo = nullptr;
    CoinBonus* bonus = nullptr;
};

TEST_F(ScoreHudTest, APairsPointsLandWithItsLabelAndTheBannerFollowsLater) {
    Pair(S, C);
    // Three moments are sampled: at 1.0 s nothing has happened, at 1.3 s the banner has stepped,
    // and at 1.7 s the points have landed.
    RunFor(1.0f);
    EXPECT_EQ(LevelScore(), 0) << "the label is still showing or flying";
    EXPECT_EQ(combo->State().comboIndex(), 0);
    RunFor(0.3f);
    EXPECT_EQ(combo->State().comboIndex(), 1) << "the banner steps 1.2 s after the pair";
    RunFor(0.4f);
    EXPECT_EQ(LevelScore(), 10);
    EXPECT_EQ(LevelPoints(), 10) << "points are the score";
    EXPECT_EQ(keeper->PendingPoints(), 0);

    Pair(J, J);
    RunFor(2.0f);
    EXPECT_EQ(LevelScore(), 10) << "two jokers score nothing";
    EXPECT_EQ(combo->State().comboIndex(), 1) << "and do not step the banner";
}

TEST_F(ScoreHudTest, TakingAPairBackUndoesItsPointsAndItsBannerStep) {
    Pair(S, C);
    Pair(C, C);
    RunFor(2.0f);
    ASSERT_EQ(LevelScore(), 10 + 40);
    ASSERT_EQ(combo->State().comboIndex(), 2);
    // Returns the points of the newest pair, 10 + 10 + 20 = 40, after they have already landed, so
    // the score falls from 50 to 10.
    EXPECT_EQ(keeper->TakeBackLastMatch(), 40);
    EXPECT_EQ(LevelScore(), 10);
    EXPECT_EQ(combo->State().comboIndex(), 1);

    // Taken back before its banner step: the step never comes.
    Pair(C, S);
    // Short of the 1.2 s banner step, so the step is still waiting when the pair is taken back.
    RunFor(0.9f);
    // The chain resumed from the first pair once the clubs were taken back, hence 10 + 10 and not
    // 50.
    EXPECT_EQ(keeper->TakeBackLastMatch(), 20);
    RunFor(2.0f);
    EXPECT_EQ(combo->State().comboIndex(), 1);
    EXPECT_EQ(LevelScore(), 10) << "its label, still flying when taken back, lands its points again";
}

TEST_F(ScoreHudTest, SettlingPaysPointsStillOnTheirWayOnce) {
    Pair(H, H);
    RunFor(0.2f);
    // Two hearts are worth 10 + 20 = 30, and at 0.2 s they have not landed. Settling pays them at
    // once, so the label that is still flying must not pay a second time.
    keeper->SettlePending();
    EXPECT_EQ(LevelScore(), 30);
    RunFor(2.0f);
    EXPECT_EQ(LevelScore(), 30) << "the label pays nothing more when it lands";
}

TEST_F(ScoreHudTest, StarsLightForTargetsPassedStrictlyAndStayLit) {
    // Exactly on the first target of 100, which is not enough; one point more lights the star.
    keeper->SetScore(100);
    EXPECT_EQ(stars->starCount, 0);
    keeper->SetScore(101);
    EXPECT_EQ(stars->starCount, 1);
    EXPECT_TRUE(stars->objStarLight[0]->activeSelf());
    // Passed while the first star is still showing: counted at once, lit after the show.
    keeper->SetScore(350);
    EXPECT_EQ(stars->starCount, 3);
    EXPECT_FALSE(stars->objStarLight[2]->activeSelf());
    // The count reached 3 at once, while the lights wait their turn; this gives the queued shows
    // time to run.
    RunFor(0.4f);
    EXPECT_TRUE(stars->objStarLight[1]->activeSelf());
    EXPECT_TRUE(stars->objStarLight[2]->activeSelf());

    // Below the second and third targets again, as after an undo, yet no star is lost.
    keeper->SetScore(150);
    EXPECT_EQ(stars->starCount, 3) << "a lit star stays lit and counted";
    EXPECT_TRUE(stars->objStarLight[2]->activeSelf());
    keeper->SetScore(0);
    EXPECT_FLOAT_EQ(stars->progress->fillAmount(), 0) << "a score of 0 empties the bar at once";
}

TEST_F(ScoreHudTest, EveryFifthPairPaysThirtySixPointsPieceByPiece) {
    // Five pairs fill the bar. The payout is 36 in pieces of 6, and the checks at 1.4, 1.5 and 2.5
    // s see 0, 6 and 36.
    for (int i = 0; i < 5; ++i) bonus->AddCombo();
    RunFor(1.4f);
    EXPECT_EQ(LevelScore(), 0);
    RunFor(0.1f);
    EXPECT_EQ(LevelScore(), 6) << "the first piece lands 1.45 s after the bar filled";
    RunFor(1.0f);
    EXPECT_EQ(LevelScore(), 36);

    // Goes to a sixth pair and back, which returns to the full bar without crossing the fifth
    // pair.
    bonus->AddCombo();
    bonus->SubtractCombo();
    EXPECT_EQ(LevelScore(), 36) << "the sixth pair had paid nothing";
    // Longer than the whole payout takes, so a second one started by mistake would show up.
    RunFor(3.0f);
    EXPECT_EQ(LevelScore(), 36) << "stepping back onto a full bar pays nothing";
    // Now the fifth pair itself is undone: the bar drops from full to 4 and the 36 points go with
    // it.
    bonus->SubtractCombo();
    EXPECT_EQ(LevelScore(), 0) << "the fifth pair's payout is taken back";
    EXPECT_EQ(bonus->State().combo(), 4);
}

// A level that ends while the full bar is still waiting to pay still counts its payout.
TEST_F(ScoreHudTest, AFullBarHiddenBeforeItPaysStillCountsAtTheEnd) {
    for (int i = 0; i < 5; ++i) bonus->AddCombo();
    RunFor(0.1f);
    // Hidden long before the first piece is due at 1.45 s, so the full amount is still owed.
    bonus->gameObject()->SetActive(false);
    RunFor(3.0f);
    // Settling at the end has to collect what the hidden bar never paid out, all 36 points.
    keeper->SettlePending();
    EXPECT_EQ(LevelScore(), 36);
}

} // namespace
