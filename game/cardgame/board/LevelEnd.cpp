/*
 * Decides when a level is over and plays its ending. Dead-end checks arrive by method name, by
 * direct call or when the stock settles, and are put off until the board's motion has settled. A
 * confirmed dead end opens the out-of-moves panel. A win runs as a coroutine that locks input,
 * sends the stock cards off for points, waits for the last to land and then shows the result.
 */
#include "game/cardgame/board/LevelEnd.h"

#include "engine/tween/Tweens.h"
#include "game/app/UIManager.h"
#include "game/cardgame/board/BoardHints.h"
#include "game/cardgame/board/BoardMotion.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/FireworksCtrl.h"
#include "game/cardgame/board/GameCharacter.h"
#include "game/cardgame/board/GameUIController.h"
#include "game/cardgame/board/LevelViewParts.h"
#include "game/cardgame/board/SolitaireMatch.h"
#include "game/cardgame/board/SolitareMatchScore.h"
#include "game/cardgame/progression/UIAddMoves.h"

using engine::Ref;
using engine::Tweens;
using engine::WaitForSeconds;

namespace {
constexpr engine::Vec3 kFlyOffTarget{-700, 800, 0};
constexpr float kFlyOffScale = 0.5f;
constexpr float kFlyOffSpin = 720.0f;
constexpr float kWinWait = 0.5f;
} // namespace

// The board must sit on the same game object; the pointer is used without a null check.
SolitaireMatch& LevelEnd::Board() const { return *gameObject()->GetComponent<SolitaireMatch>(); }

void LevelEnd::Awake() {
    RegisterMethod(kCheckGameEnd, [this] { CheckGameEnd(); });
    Board().actionStockSettled.Add(this, [this] { CheckGameEnd(); });
}

// ---- Dead end ----

bool LevelEnd::IsDeadEnd(const SolitaireMatch& board) {
    // With stock left the player can still draw, and an empty table is a win, so neither counts as
    // a dead end.
    if (!board.leftCards.empty() || board.tableCards.empty()) return false;
    return !BoardHints::BestMove(board).has_value();
}

void LevelEnd::CheckGameEnd() {
    // Further calls during a wait are dropped, so one pending coroutine serves them all.
    if (checkWaiting) return;
    if (GetComponent<BoardMotion>()->Settled()) {
        if (IsDeadEnd(Board())) OpenOutOfMoves();
        return;
    }
    checkWaiting = true;
    StartCoroutine(CheckWhenSettled());
}

engine::Coroutine LevelEnd::CheckWhenSettled() {
    engine::WaitUntil settled([this] { return GetComponent<BoardMotion>()->Settled(); });
    co_await settled;
    // Must be cleared before the call below, which would otherwise return at once. If motion has
    // started again by then, that call begins a new wait.
    checkWaiting = false;
    CheckGameEnd();
}

void LevelEnd::OpenOutOfMoves() {
    const int left = static_cast<int>(Board().tableCards.size());
    // Three cards left select the few-cards prompt, four select the other. The static fields are
    // set before the panel opens so that it can read them.
    if (left < kFewCards) {
        UIAddMoves::doubleCheckType = DoubleCheckType::LeftFewCards;
        UIAddMoves::leftCards = left;
    } else {
        UIAddMoves::doubleCheckType = DoubleCheckType::LoseALife;
    }
    UIManager::Instance().OpenPanel(UIPanelType::UIAddMoves);
    if (auto* mascot = GameCharacter::Instance()) mascot->ShowScaredAnimation();
}

// ---- The win ----

void LevelEnd::DoFinishAnimation() { StartCoroutine(FinishSequence()); }

engine::Coroutine LevelEnd::FinishSequence() {
    SolitaireMatch& board = Board();
    // The table is cleared; nothing is to be tapped while the stock flies off.
    board.SetCanGameResponse(false);
    GetComponent<BoardHints>()->HideTips();
    if (auto* mascot = GameCharacter::Instance()) mascot->ShowWinAnimation();
    if (auto* fireworks = LevelViewParts::Find<FireworksCtrl>(*this)) fireworks->ShowFireworks();
    const int n = static_cast<int>(board.leftCards.size());
    for (int i = 0; i < n; ++i) FlyOff(i);
    // Matches the last landing: with 10 cards the wait is 10 x 0.1 + 0.5 = 1.5 s, and the last
    // card starts at 0.9 s and flies for 0.6 s.
    co_await WaitForSeconds(static_cast<float>(n) * kFlyOffStep + kWinWait);
    // The last card lands just as the wait ends: its points count before the result is read.
    engine::WaitUntil landed([this] { return flyingOff == 0; });
    co_await landed;
    // Points still flying to the counter count before the result is read.
    if (auto* score = LevelViewParts::Find<SolitareMatchScore>(*this)) score->SettlePending();
    if (auto* hud = RovuvazodOdudiRuzo::GameUIController::Instance()) hud->ShowGameWin();
}

void LevelEnd::FlyOff(int i) {
    CardController* card = Board().leftCards[i].Get();
    // An empty slot is skipped before the count goes up, so it cannot hold back the wait for
    // landed cards.
    if (!card) return;
    ++flyingOff;
    engine::Transform& t = card->transform();
    const float delay = static_cast<float>(i) * kFlyOffStep;
    Tweens::DOScale(t, kFlyOffScale, kFlyOffTime).SetDelay(delay);
    Tweens::DOLocalRotate(t, kFlyOffSpin, kFlyOffTime, engine::RotateMode::Add)
        .SetDelay(delay);
    // The tween may finish after this component is gone, so the callback holds a checked
    // reference.
    Ref<LevelEnd> self(this);
    Tweens::DOLocalMove(t, kFlyOffTarget, kFlyOffTime).SetDelay(delay).OnComplete([self] {
        if (!self) return;
        --self->flyingOff;
        if (auto* score = LevelViewParts::Find<SolitareMatchScore>(*self)) score->SetScore(score->Score() + kFlyOffPoints);
    });
}
