#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/cardgame/board/CardTop.h"

class BoardMotion;
class CardController;
class SolitaireMatch;

// The obstacle rules of the board: suit-fill and triangle merges, letters unlocked by their
// keys, vines freed when their moss is gone, leaves that fall with pairs and grow with draws,
// and what a card leaving the table other than in a pair uses up. Every change that undo can
// take back leaves its record.
class BoardObstacles : public engine::Component {
public:
    static constexpr float kMergeSeconds = 0.5f;
    static constexpr float kTriangleRescan = 0.55f;

    // The suit-fill merge between the selected card and `tapped`, if the two make one.
    bool CheckKindCardMerge(CardController* tapped);
    // Looks for uncovered triangle halves after `time` seconds and merges them, again and again
    // every 0.55 s while merges keep happening.
    void CheckTriangleMerge(float time);
    void RemoveOneLetterFromTable() { RemoveOneLetter(CardTop::Letter); }
    void RemoveOneLetterRedFromTable() { RemoveOneLetter(CardTop::LetterRed); }
    void CheckVineRemove();
    // Every leaves card on the table grows (true) or loses (false) one layer.
    void ChangeLeavesCards(bool bAdd);
    void TryUndoLeavesCards();
    // A card leaves the table other than in a pair: its keys unlock, its bandage, moss and
    // leaves go with it.
    void CheckSpecialCardRemove(CardController* card);

protected:
    void Awake() override;

private:
    SolitaireMatch& Board() const;
    BoardMotion& Motion() const;
    void RemoveOneLetter(CardTop letter);
    void FreeVines(CardTop moss, CardTop vine);
    engine::Coroutine KindMerge(engine::Ref<CardController> moving, engine::Ref<CardController> target, CardTop top,
                                float triangleWait);
    engine::Coroutine TriangleScan(float time);
    engine::Coroutine MergeToTriangleCards(engine::Ref<CardController> upper, engine::Ref<CardController> lower);
};
