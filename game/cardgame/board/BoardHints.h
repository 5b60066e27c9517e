#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/app/DateTime.h"
#include "game/cardgame/board/HintSearch.h"

class CardController;
class SolitaireMatch;

// Helps the player: the idle hint after some seconds without action, the hint right after
// every action on the first level, the guided steps of levels that have them (a dimmed board and
// a hand on the move), and the shake of a pair that a draw passes over.
class BoardHints : public engine::Component {
public:
    static constexpr const char* kShowTipsRightNow = "ShowTipsRightNow";
    static constexpr const char* kCheckGuide = "CheckGuide";
    static constexpr const char* kCheckFinishOneStepGuide = "CheckFinishOneStepGuide";
    static constexpr const char* kHandTemplate = "CardGuide";
    static constexpr const char* kGuideLayer = "Guide";

    // The best move now and its cards (in the order found); none when no move is on offer.
    struct Offer {
        HintSearch::Move move;
        CardController* first = nullptr;
        CardController* second = nullptr;
    };
    static std::optional<Offer> BestMove(const SolitaireMatch& board);
    // Seconds without action before the idle hint shows on `level`.
    static float IdleLimit(int level) { return level == 2 ? 4.0f : 8.0f; }

    // The best move, kept as the board's tipsCards: two cards, the stock's top alone, or none.
    const std::vector<engine::Ref<CardController>>& FindTipsCards();
    void CheckTips();
    void ShowTipsRightNow();
    void HideTips();
    void CheckGuide();
    void CheckFinishOneStepGuide();
    // Before a draw: a pair or merge on offer shakes its two cards with a warning sound.
    void CheckTipMiss();

    // Builds the tutorial hand: an object with a child "Image".
    static void RegisterHandTemplate();

protected:
    void Awake() override;

private:
    SolitaireMatch& Board() const;
    void Highlight();
    void HideHand(CardController& card);
    void FadeMask(float alpha, float duration, bool hideAfter);
    void Shake(CardController& card);
    // Seconds since the player last acted, on the engine's clock: a new action stamp restarts it.
    double IdleSeconds();

    DateTime seenStamp;
    double idleSince = 0;
};
