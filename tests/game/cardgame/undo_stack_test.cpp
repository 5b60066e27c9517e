/*
 * Checks the order of the undo records and the events that go with them. The stack is static and
 * shared, so each test starts it anew through Init. Reserve holds a place for a record that
 * arrives later through Fill, and until then undoing is blocked.
 */
#include <gtest/gtest.h>

#include "game/cardgame/board/SolitaireMatchUndo.h"
#include "support/GameFixture.h"

namespace {

class UndoStack : public qvtest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SolitaireMatchUndo::Init();
        SolitaireMatchUndo::actionChange.Add(engine::noOwner, [this] { ++changes; });
    }
    // For use only where a record is expected: value() throws if the stack is empty.
    static UserAction PopKind() { return SolitaireMatchUndo::Pop().value().userAction; }
    int changes = 0;
};

TEST_F(UndoStack, APairsSideEffectsLieAboveItsLateRecord) {
    SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::TurnOneCard));
    // The place is taken between the two pushes, so from the bottom the stack reads TurnOneCard,
    // MatchTwoCards, LetterOpen, although the pair is filled in last. The pops below must return
    // them in reverse.
    const auto ticket = SolitaireMatchUndo::Reserve();
    // The pair's letter opens at once, before the pair's own record arrives.
    SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::LetterOpen));
    EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow()) << "nothing is undone while a pair's record is on its way";

    SolitaireMatchUndo pair(UserAction::MatchTwoCards);
    pair.param = SolitaireMatchUndo::kFateBandageOff;
    SolitaireMatchUndo::Fill(ticket, pair);
    ASSERT_TRUE(SolitaireMatchUndo::CanUndoNow());
    EXPECT_EQ(PopKind(), UserAction::LetterOpen);
    const auto popped = SolitaireMatchUndo::Pop();
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->userAction, UserAction::MatchTwoCards);
    EXPECT_EQ(popped->param, SolitaireMatchUndo::kFateBandageOff);
    EXPECT_EQ(PopKind(), UserAction::TurnOneCard);
    EXPECT_FALSE(SolitaireMatchUndo::Pop());
}

TEST_F(UndoStack, AClearDropsARecordStillOnItsWay) {
    const auto ticket = SolitaireMatchUndo::Reserve();
    SolitaireMatchUndo::Clear();
    // The ticket's place went with the clear, so this late record must be dropped rather than
    // added to the emptied stack.
    SolitaireMatchUndo::Fill(ticket, SolitaireMatchUndo(UserAction::MatchTwoCards));
    EXPECT_TRUE(SolitaireMatchUndo::IsEmpty());
    EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow());
}

TEST_F(UndoStack, PermissionAndChangeEvents) {
    int permissionEvents = 0;
    SolitaireMatchUndo::canUndoChanged.Add(engine::noOwner, [&] { ++permissionEvents; });
    SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::TurnOneCard));
    SolitaireMatchUndo::Push(SolitaireMatchUndo(UserAction::TurnOneCard));
    EXPECT_EQ(changes, 2);
    SolitaireMatchUndo::SetCanDoUndo(false);
    // Two records are waiting, so it is the permission alone that blocks undoing here.
    EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow());
    SolitaireMatchUndo::SetCanDoUndo(true);
    EXPECT_EQ(permissionEvents, 2);
    SolitaireMatchUndo::Pop();
    EXPECT_EQ(changes, 2) << "a pop that leaves records says nothing";
    SolitaireMatchUndo::Pop();
    EXPECT_EQ(changes, 3);
    SolitaireMatchUndo::Clear();
    // The stack was already empty, yet Clear still reports a change.
    EXPECT_EQ(changes, 4);
}

} // namespace
