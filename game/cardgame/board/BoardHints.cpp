/*
 * Shows the player which cards to play, through one shared list, the board's tipsCards:
 * FindTipsCards fills it, Highlight or CheckGuide lights its cards, and HideTips turns them off
 * and empties it. The board's events and delayed calls by method name drive the work. While
 * guidSteps is above zero the idle and immediate hints stay quiet and the guided steps run
 * instead. HideTips has to come before a new search, since a card dropped from the list would
 * otherwise keep its glow.
 */
#include "game/cardgame/board/BoardHints.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/cardgame/board/BoardMotion.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/board/SolitaireMatch.h"

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Tweens;

namespace {

constexpr const char* kHandImage = "Image";
constexpr float kHandFadeIn = 0.3f;
constexpr float kHandFadeOut = 0.2f;
constexpr float kMaskFade = 0.5f;
constexpr float kMaskAlpha = 0.5f;
constexpr float kShakeRise = 8.0f;

bool Playable(const CardController& card) { return card.IsSelectable() && card.Model()->isFaceUp; }

engine::Image* HandImage(GameObject* hand) {
    GameObject* image = hand ? hand->FindChild(kHandImage) : nullptr;
    return image ? image->GetComponent<engine::Image>() : nullptr;
}

} // namespace

SolitaireMatch& BoardHints::Board() const { return *gameObject()->GetComponent<SolitaireMatch>(); }

void BoardHints::RegisterHandTemplate() {
    if (engine::Resources::Has(kHandTemplate)) return;
    engine::Resources::Register(kHandTemplate, [](GameObject* parent) {
        GameObject* hand = engine::UiBuilder::Box(kHandTemplate, parent, {44, -62}, {84, 84});
        engine::UiBuilder::Sprite("guide_hand", hand, {0, 0}, {84, 84}, kHandImage)->SetRaycastTarget(false);
        return hand;
    });
}

void BoardHints::Awake() {
    RegisterHandTemplate();
    RegisterMethod(kShowTipsRightNow, [this] { ShowTipsRightNow(); });
    RegisterMethod(kCheckGuide, [this] { CheckGuide(); });
    RegisterMethod(kCheckFinishOneStepGuide, [this] { CheckFinishOneStepGuide(); });
    SolitaireMatch& board = Board();
    board.actionFrame.Add(this, [this] { CheckTips(); });
    board.actionCheckGuide.Add(this, [this] { CheckGuide(); });
    board.actionTurnoverUsed.Add(this, [this] { HideTips(); });
    // The miss check comes first because it needs the table as it stands before the draw. It
    // leaves its two cards in tipsCards, so HideTips follows to empty the list; the draw then
    // counts as one guided step.
    board.actionDrawStarted.Add(this, [this] {
        CheckTipMiss();
        HideTips();
        CheckFinishOneStepGuide();
        Invoke(kShowTipsRightNow, 0.5f);
    });
    seenStamp = board.lastAcionTime;
    idleSince = engine::Time::time();
}

// ---- The search ----

std::optional<BoardHints::Offer> BoardHints::BestMove(const SolitaireMatch& board) {
    // Both lists grow in step, so an index that HintSearch returns for a model also finds its
    // card.
    std::vector<const CardModel*> models;
    std::vector<CardController*> cards;
    const BoardMotion* motion = board.gameObject()->GetComponent<BoardMotion>();
    for (const auto& ref : board.tableCards) {
        CardController* c = ref.Get();
        if (!c || !Playable(*c) || (motion && motion->IsBusy(c))) continue;
        models.push_back(c->Model().get());
        cards.push_back(c);
    }
    // From the open pile the last card alone can take part, and not while it is in motion.
    CardController* top = board.reserveCards[0].empty() ? nullptr : board.reserveCards[0].back().Get();
    if (top && (!top->IsSelectable() || (motion && motion->IsBusy(top)))) top = nullptr;
    const auto move = HintSearch::Best(models, top ? top->Model().get() : nullptr);
    if (!move) return std::nullopt;
    // The second index may be the marker kOpenTop instead of a position in the list; it then
    // stands for the open pile's top card.
    return Offer{*move, cards[move->first], move->second == HintSearch::kOpenTop ? top : cards[move->second]};
}

const std::vector<Ref<CardController>>& BoardHints::FindTipsCards() {
    SolitaireMatch& board = Board();
    board.tipsCards.clear();
    if (const auto offer = BestMove(board)) {
        board.tipsCards = {Ref<CardController>(offer->first), Ref<CardController>(offer->second)};
    } else if (!board.leftCards.empty() && board.leftCards[0]) {
        // With no move on the board the hint is to draw, so the first stock card is the tip. An
        // empty stock leaves the list empty.
        board.tipsCards = {board.leftCards[0]};
    }
    return board.tipsCards;
}

void BoardHints::Highlight() {
    for (auto& ref : Board().tipsCards)
        if (ref) ref->SetIsGuide(true);
}

// ---- Hints ----

double BoardHints::IdleSeconds() {
    // The action stamp serves just to notice a new action; the seconds themselves are counted on
    // the engine's clock from the moment the change is seen.
    const DateTime& stamp = Board().lastAcionTime;
    if (stamp.SecondsSince(seenStamp) != 0) {
        seenStamp = stamp;
        idleSince = engine::Time::time();
    }
    return engine::Time::time() - idleSince;
}

void BoardHints::CheckTips() {
    const double idle = IdleSeconds();
    LevelDataManager& levels = LevelDataManager::Instance();
    // On level 2 the hint comes once more than 4 seconds have passed, on other levels after more
    // than 8.
    if (levels.guidSteps > 0 || idle <= IdleLimit(levels.CurrentLevel())) return;
    HideTips();
    FindTipsCards();
    // Showing a hint counts as an action, so the next search waits for another full idle period
    // instead of running on every frame.
    Board().lastAcionTime = DateTime::Now();
    seenStamp = Board().lastAcionTime;
    idleSince = engine::Time::time();
    Highlight();
}

void BoardHints::ShowTipsRightNow() {
    LevelDataManager& levels = LevelDataManager::Instance();
    if (levels.guidSteps >= 1 || levels.CurrentLevel() > 1) return;
    HideTips();
    FindTipsCards();
    Highlight();
}

void BoardHints::HideTips() {
    SolitaireMatch& board = Board();
    for (auto& ref : board.tipsCards) {
        CardController* card = ref.Get();
        if (!card) continue;
        // Takes back what both Highlight and CheckGuide may have done: glow, sorting layer and
        // hand. Cards that only had the glow pass through the other steps unchanged.
        card->SetIsGuide(false);
        if (card->canvas) card->canvas->SetSortingLayerName(CardController::kSortingLayer);
        HideHand(*card);
    }
    board.tipsCards.clear();
    if (engine::Image* mask = board.guideMask.Get(); mask && mask->gameObject()->activeSelf())
        FadeMask(0, kMaskFade, true);
}

void BoardHints::HideHand(CardController& card) {
    GameObject* glow = card.imageGuide ? card.imageGuide->gameObject() : nullptr;
    GameObject* hand = glow ? glow->FindChild(kHandTemplate) : nullptr;
    if (!hand) return;
    hand->SetName("CardGuideLeaving"); // a new hand may come before this one has gone
    // A stock card loses its hand at once, without the fade.
    if (card.Model()->location == CardLocation::Left) {
        GameObject::Destroy(hand);
        return;
    }
    if (engine::Image* image = HandImage(hand)) engine::UITweens::DOFade(*image, 0, kHandFadeOut);
    // Destroyed after the same 0.2 seconds that the fade takes, so the hand is gone when it has
    // become invisible.
    GameObject::Destroy(hand, kHandFadeOut);
}

void BoardHints::FadeMask(float alpha, float duration, bool hideAfter) {
    engine::Image* mask = Board().guideMask.Get();
    if (!mask) return;
    // CheckGuide calls HideTips just before it fades the mask in. The fade-out begun there must be
    // stopped, or its end would switch the mask off again.
    Tweens::Kill(Ref<engine::Object>(mask->gameObject()));
    Ref<engine::Image> ref(mask);
    auto tween = engine::UITweens::DOColor(*mask, Color::Black(alpha), duration);
    if (hideAfter)
        tween.OnComplete([ref] {
            if (auto* m = ref.Get()) m->gameObject()->SetActive(false);
        });
}

// ---- Guided steps ----

void BoardHints::CheckGuide() {
    SolitaireMatch& board = Board();
    if (LevelDataManager::Instance().guidSteps <= 0 || !board.canTip) return;
    HideTips();
    FindTipsCards();
    if (board.tipsCards.empty()) return;
    if (engine::Image* mask = board.guideMask.Get()) {
        mask->gameObject()->SetActive(true);
        // Starts from fully clear, as the mask may still hold the alpha of an earlier fade; it
        // then darkens to 0.5 within half a second.
        mask->SetColor(Color::Black(0));
        FadeMask(kMaskAlpha, kMaskFade, false);
        engine::Log::Debug("show Mask");
    }
    for (auto& ref : board.tipsCards) {
        CardController* card = ref.Get();
        if (!card) continue;
        card->SetIsGuide(true);
        if (card->canvas) card->canvas->SetSortingLayerName(kGuideLayer);
        GameObject* glow = card->imageGuide ? card->imageGuide->gameObject() : nullptr;
        GameObject* hand = glow ? engine::Resources::Instantiate(kHandTemplate, glow) : nullptr;
        if (!hand) continue;
        hand->SetName(kHandTemplate);
        // The hand hangs below the card and would lean with it. A card turned by 10 degrees gives
        // the hand -10, which cancels the turn.
        hand->transform().SetLocalRotation(-card->transform().localRotation());
        if (engine::Image* image = HandImage(hand)) {
            image->SetColor(Color(1, 1, 1, 0));
            engine::UITweens::DOFade(*image, 1, kHandFadeIn);
        }
    }
}

void BoardHints::CheckFinishOneStepGuide() {
    LevelDataManager& levels = LevelDataManager::Instance();
    // The count may fall below zero on levels without a guide; the tests elsewhere treat zero and
    // negative values alike.
    levels.guidSteps -= 1;
    if (levels.guidSteps > 0) Invoke(kCheckGuide, 0.8f);
}

// ---- A pair passed over ----

void BoardHints::CheckTipMiss() {
    HideTips();
    const auto& tips = FindTipsCards();
    // Two cards mean a move was on offer. A single one is the stock card itself, which the draw is
    // about to use, so there is nothing to warn of.
    if (tips.size() != 2) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayEffect("should_undo");
    for (auto& ref : tips)
        if (ref) Shake(*ref);
}

void BoardHints::Shake(CardController& card) {
    Tweens::Kill(Ref<engine::Object>(card.gameObject()));
    engine::Transform& t = card.transform();
    // The rest height comes from the model, not from the transform, so a shake that interrupts
    // another still ends in the right place. With y at 100 the card goes to 108, 92, 108 and back
    // to 100 in 0.6 seconds.
    const float y = card.Model()->pos.y;
    engine::Sequence::Create()
        .Append(Tweens::DOLocalMoveY(t, y + kShakeRise, 0.1f).SetEase(engine::Ease::OutSine))
        .Append(Tweens::DOLocalMoveY(t, y - kShakeRise, 0.2f).SetEase(engine::Ease::InOutSine))
        .Append(Tweens::DOLocalMoveY(t, y + kShakeRise, 0.2f).SetEase(engine::Ease::InOutSine))
        .Append(Tweens::DOLocalMoveY(t, y, 0.1f).SetEase(engine::Ease::OutSine))
        .SetTarget(card.gameObject());
}
