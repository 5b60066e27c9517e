/*
 * Builds card views from the registered template and checks how they follow their model: sprite,
 * selectability, leaf layers and the turn from back to front. A model is filled in first, given to
 * a controller and refreshed; the tests then act through the controller and let time run to see
 * the delayed effects. Turning takes two calls: SetFaceUp records the wanted side, and
 * RefreshFaceUp starts the turn and reports whether there was one to start.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardSide.h"
#include "game/cardgame/board/CardSprites.h"
#include "game/cardgame/board/CardTemplate.h"
#include "support/GameFixture.h"

namespace {

class CardViewTest : public qvtest::GameFixture {
protected:
    // The order matters: the template has to be registered before it can be instantiated, and the
    // model set before the content is refreshed from it. Registration runs on each call, so it
    // must tolerate repeats within one test.
    CardController* NewCard(std::shared_ptr<CardModel> model) {
        CardTemplate::Register();
        auto* card = engine::Resources::Instantiate(CardController::kTemplate)->GetComponent<CardController>();
        card->SetModel(std::move(model));
        card->RefreshContent();
        return card;
    }
    static std::shared_ptr<CardModel> Model(int number, CardKind kind) {
        auto m = std::make_shared<CardModel>();
        m->number = number;
        m->cardKind = kind;
        m->scale = 1;
        return m;
    }
};

TEST_F(CardViewTest, FacesAreNamedByNumberAndSuit) {
    EXPECT_EQ(CardSprites::Face(*Model(7, CardKind::heart)), "card_h_7");
    EXPECT_EQ(CardSprites::Face(*Model(7, CardKind::club)), "card_c_7");
    EXPECT_EQ(CardSprites::Face(*Model(13, CardKind::diamond)), "card_d_13");
    EXPECT_EQ(CardSprites::Face(*Model(-1, CardKind::invalid)), CardSprites::kBlank);
    CardController* card = NewCard(Model(1, CardKind::spade));
    EXPECT_EQ(card->imageFace->sprite(), "card_s_1");
    // A model scale of 1 is drawn at the view scale, so the transform holds 0.8727273 and not 1.
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.8727273f);
}

TEST_F(CardViewTest, LeavesCountDownUpAndBackOneTryAtATime) {
    auto m = Model(4, CardKind::heart);
    m->Set(CardTop::Leaves, true);
    m->leavesLayer = 2;
    CardController* card = NewCard(m);
    // The top items are indexed by the numeric value of CardTop, so the order of that enum and of
    // the object list must agree.
    auto* leaves = card->objTopItems[static_cast<std::size_t>(CardTop::Leaves)].Get();
    EXPECT_FALSE(card->IsSelectable());
    EXPECT_EQ(leaves->sprite(), "obstacle_leaves_2");
    card->TrySubtractLeaves();
    card->TrySubtractLeaves();
    EXPECT_EQ(card->LeftLeaves(), 0);
    EXPECT_TRUE(card->IsSelectable());
    EXPECT_FALSE(leaves->gameObject()->activeSelf());
    card->TrySubtractLeaves(); // changes nothing, still undoable
    card->TryAddLeaves();
    EXPECT_EQ(card->LeftLeaves(), 1);
    // The tries left 2, 1, 0, 0 and 1 layers in turn. Four undos walk back through 0, 0, 1 and 2,
    // which works only if the subtraction that changed nothing was recorded too.
    for (int i = 0; i < 4; ++i) card->TryUndoLeaves();
    EXPECT_EQ(card->LeftLeaves(), 2);
}

TEST_F(CardViewTest, SelectabilityByFlag) {
    struct Case {
        CardTop flag;
        bool selectable;
    };
    // A flag that blocks selection stands beside flags that merely decorate or modify the card, so
    // a flag added to CardTop needs a decision on which group it joins.
    const Case cases[] = {{CardTop::UpperTriangle, false}, {CardTop::LowerTriangle, false}, {CardTop::Letter, false},
                          {CardTop::LetterRed, false},     {CardTop::VineGreen, false},     {CardTop::VineRed, false},
                          {CardTop::Bandage, true},        {CardTop::MossGreen, true},      {CardTop::RemoveLetter, true}};
    for (const Case& c : cases) {
        auto m = Model(3, CardKind::club);
        m->Set(c.flag, true);
        EXPECT_EQ(NewCard(m)->IsSelectable(), c.selectable) << static_cast<int>(c.flag);
    }
}

TEST_F(CardViewTest, FacingTurnsAtHalfwayAndTrianglesStayUp) {
    auto m = Model(9, CardKind::spade);
    m->isFaceUp = false;
    CardController* card = NewCard(m);
    EXPECT_EQ(card->BodyYaw(), 180.0f);
    EXPECT_TRUE(card->transformCardSide->ShowsBack());
    card->SetFaceUp(true);
    EXPECT_TRUE(card->RefreshFaceUp()) << "started turning up";
    // The side is swapped halfway through the turn, not at its start: the back still shows after
    // 0.51 s, the front shows by 0.71 s, and the yaw has reached 0 by 0.91 s.
    RunFor(0.3f + 0.01f + 0.2f);
    EXPECT_TRUE(card->transformCardSide->ShowsBack()) << "not yet halfway";
    RunFor(0.2f);
    EXPECT_FALSE(card->transformCardSide->ShowsBack());
    RunFor(0.2f);
    EXPECT_EQ(card->BodyYaw(), 0.0f);
    EXPECT_FALSE(card->RefreshFaceUp()) << "already up";

    // A triangle ignores its face-down flag: it is built at yaw 0, and a refresh has nothing to
    // turn.
    auto triangle = Model(-1, CardKind::invalid);
    triangle->Set(CardTop::LowerTriangle, true);
    triangle->isFaceUp = false;
    CardController* t = NewCard(triangle);
    EXPECT_EQ(t->BodyYaw(), 0.0f);
    EXPECT_FALSE(t->RefreshFaceUp());
    RunFor(1);
    EXPECT_EQ(t->BodyYaw(), 0.0f);
    EXPECT_FLOAT_EQ(t->imageFront->color().a, 0) << "the triangle is its whole look";
}

TEST_F(CardViewTest, ACardCoveredAgainBeforeItStartsTurningStaysDown) {
    auto m = Model(9, CardKind::spade);
    m->isFaceUp = false;
    CardController* card = NewCard(m);
    card->SetFaceUp(true);
    ASSERT_TRUE(card->RefreshFaceUp());
    // 0.2 s falls inside the wait before the turn begins, so asking for face down again must
    // cancel the pending turn rather than queue a second one.
    RunFor(0.2f);
    card->SetFaceUp(false);
    EXPECT_FALSE(card->RefreshFaceUp()) << "still down: nothing to turn";
    RunFor(1);
    EXPECT_EQ(card->BodyYaw(), 180.0f);
    EXPECT_TRUE(card->transformCardSide->ShowsBack());
}

TEST_F(CardViewTest, ACardReturnedToThePoolEndsItsTurn) {
    auto m = Model(9, CardKind::spade);
    m->isFaceUp = false;
    CardController* card = NewCard(m);
    card->SetFaceUp(true);
    card->RefreshFaceUp();
    // Ending the object's callbacks has to drop the pending turn; otherwise a pooled card would
    // turn by itself later, perhaps after being given to another model.
    engine::Engine::Get().EndCallbacks(card->gameObject());
    RunFor(1);
    EXPECT_EQ(card->BodyYaw(), 180.0f);
}

} // namespace
