/*
 * Shows one card's model on screen and animates it. RefreshContent redraws everything from the
 * model at once, while the turn, lift, shadow and glow methods tween single parts. The body's yaw
 * lives in the card side and the card's own transform holds position, tilt and scale, so a turn, a
 * lift and a flight can run together. The number of leaves left is kept here and not in the model,
 * with a stack of earlier counts for undo. Changing the model doesn't redraw by itself: call
 * RefreshContent after it, or SnapFacing if only the facing changed.
 */
#include "game/cardgame/board/CardController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/CardSide.h"
#include "game/cardgame/board/CardSprites.h"

using engine::Color;
using engine::Ease;
using engine::Tweens;
using engine::Vec3;

namespace {

constexpr float kFaceDown = 180.0f;
constexpr float kTurnStartDelay = 0.01f;

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.Get()) o->SetActive(on);
}

template <class T>
void Show(const engine::Ref<T>& c, bool on) {
    if (auto* t = c.Get()) t->gameObject()->SetActive(on);
}

void SetAlpha(const engine::Ref<engine::Image>& img, float a) {
    if (auto* i = img.Get()) {
        Color c = i->color();
        c.a = a;
        i->SetColor(c);
    }
}

// Triangle and letter cards always show their face side.
bool KeepsFaceUp(const CardModel& m) { return m.IsTriangle() || m.IsLetter(); }

} // namespace

// A null model is replaced by a default one, so the other methods can use the model without a
// check. The leaves start at the model's full count and the undo history is dropped.
void CardController::SetModel(std::shared_ptr<CardModel> m) {
    model = m ? std::move(m) : std::make_shared<CardModel>();
    leftLeaves = model->leavesLayer;
    leavesStack = {};
}

// Also resets the drawing order. A caller that wants to keep a raised order must set it again
// afterwards.
void CardController::SetIndex(int value) {
    index = value;
    SetSortingOrder(value);
}

void CardController::SetSortingOrder(int order) {
    if (auto* c = canvas.Get()) c->SetSortingOrder(order);
}

int CardController::SortingOrder() const { return canvas ? canvas->sortingOrder() : 0; }

void CardController::RefreshContent() {
    const CardModel& m = *model;
    // ShowTops makes these images transparent and hides the normal content for a triangle card.
    // Both are restored first, so a card that has lost its triangle flag becomes visible again.
    for (const auto* img : {&imageFront, &imageBack})
        if (auto* i = img->Get()) i->SetColor(Color::White());
    Show(objNormalContent, true);
    const bool joker = m.cardType == CardType::joker;
    const bool turnover = m.cardType == CardType::turnover;
    Show(transformCardSide, !turnover);
    Show(objJoker, joker);
    Show(objTurnOver, turnover);
    Show(objNormal, !joker && !turnover);
    if (!joker && !turnover) {
        if (auto* face = imageFace.Get()) face->SetSprite(CardSprites::Face(m));
        ShowTops();
    }
    if (auto* side = transformCardSide.Get()) {
        // The facing snaps here without a turn. Triangle and letter cards get yaw 0 even when the
        // model says face down.
        side->yaw = m.isFaceUp || KeepsFaceUp(m) ? 0.0f : kFaceDown;
        side->Apply();
    }
    // The model's angle has the opposite sign to the transform's rotation: an angle of 30 becomes
    // -30.
    transform().SetLocalRotation(-m.angle);
    transform().SetLocalScale(CardCover::kViewScale * m.scale);
    Show(imageSelect, isSelect);
    Show(imageShadow, isSelect);
    Show(imageGuide, isGuide);
}

void CardController::ShowTops() {
    const CardModel& m = *model;
    for (std::size_t i = 0; i < kCardTopCount; ++i) {
        auto* img = objTopItems[i].Get();
        if (!img) continue;
        const auto top = static_cast<CardTop>(i);
        bool on = m.isTopsValid[i];
        // The Leaves flag stays set when the last layer is gone, so that undo can bring layers
        // back; the count decides whether the image shows.
        if (top == CardTop::Leaves) on = on && leftLeaves >= 1;
        img->gameObject()->SetActive(on);
        if (on) img->SetSprite(CardSprites::Top(top, leftLeaves));
    }
    if (m.IsTriangle()) {
        SetAlpha(imageFront, 0);
        SetAlpha(imageBack, 0);
        Show(objNormalContent, false);
    }
}

void CardController::ToEndPos() { transform().SetLocalPosition({model->pos.x, model->pos.y, 0}); }

// Writes both the transform and the model, while ToEndPos brings the transform back to the model.
// The model keeps x and y only, so a z given here is lost to it.
void CardController::SetPos(Vec3 pos) {
    transform().SetLocalPosition(pos);
    model->pos = pos.xy();
}

Vec3 CardController::GetTapblePos() const { return {model->pos.x, model->pos.y, 0}; }

float CardController::BodyYaw() const { return transformCardSide ? transformCardSide->yaw : 0.0f; }

// Starts from the yaw at the moment of the call, not at the end of the delay. Without a body it
// returns an empty tween.
engine::Tween CardController::TurnBody(float yaw, float duration, float delay) {
    CardSide* side = transformCardSide.Get();
    if (!side) return {};
    const float from = side->yaw;
    engine::Ref<CardSide> ref(side);
    // Owned by the card itself, so lifting the body (which ends the body's tweens) never stops a turn.
    return Tweens::Float(gameObject(), from, yaw, duration, [ref](float v) {
               if (auto* s = ref.Get()) s->yaw = v;
           })
        .SetDelay(delay)
        .SetEase(Ease::Linear);
}

// Callers choose the two fade times so that they add up to the turn: 1/3 + 1/6 s for the
// half-second turn, 1/6 + 1/6 s for the quick one.
void CardController::PlayShadow(float drop, float fadeDelay, float fadeDuration) {
    engine::Image* shadow = imageShadow.Get();
    if (!shadow) return;
    shadow->gameObject()->SetActive(true);
    shadow->SetColor(Color(1, 1, 1, 1));
    auto& t = shadow->transform();
    t.SetLocalPosition({0, -drop, 0});
    t.SetLocalScale(0.7f);
    Tweens::DOScale(t, 1.0f, 1.0f / 6.0f).SetEase(Ease::OutBack);
    engine::Ref<engine::Image> ref(shadow);
    Tweens::ToAlpha(shadow, [ref] { return ref ? ref->color() : Color(); },
                    [ref](Color c) { if (auto* s = ref.Get()) s->SetColor(c); }, 0.0f, fadeDuration)
        .SetDelay(fadeDelay);
}

// Alpha goes back to 1 because the fade left it at 0, and SetIsSelect shows the same image without
// setting its colour.
void CardController::HideShadow() {
    if (auto* shadow = imageShadow.Get()) {
        shadow->SetColor(Color(1, 1, 1, 1));
        shadow->gameObject()->SetActive(false);
    }
}

// True means that a turn to the face has been scheduled. A turn to the back starts at once but
// returns false, as does a card that already lies right.
bool CardController::RefreshFaceUp() {
    if (model->isFaceUp) {
        if (BodyYaw() == 0.0f) return false;
        // The turn up waits 0.3 s, so the card shows its face about 0.81 s after the call.
        Tweens::DelayedCall(this, 0.3f, [this] {
            // Covered again during the wait (a card came back over it): it stays down.
            if (!model->isFaceUp) return;
            if (auto* audio = AudioManager::Instance()) audio->PlayEffect("flip_card");
            PlayShadow(0.1f, 1.0f / 3.0f, 1.0f / 6.0f);
            TurnBody(0, 0.5f, kTurnStartDelay).OnComplete([this] { HideShadow(); });
        });
        return true;
    }
    // Triangle and letter cards stop here, so they aren't turned down even when covered.
    if (KeepsFaceUp(*model) || BodyYaw() == kFaceDown) return false;
    PlayShadow(0.1f, 0, 0.5f);
    TurnBody(kFaceDown, 0.5f, kTurnStartDelay).OnComplete([this] { HideShadow(); });
    return false;
}

// The quick way up: no wait, no sound, and a turn of 1/3 s. It doesn't turn a card face down.
void CardController::RefreshFaceUpRightNow() {
    if (!model->isFaceUp || BodyYaw() == 0.0f) return;
    PlayShadow(0.1f, 1.0f / 6.0f, 1.0f / 6.0f);
    TurnBody(0, 1.0f / 3.0f, kTurnStartDelay).OnComplete([this] { HideShadow(); });
}

void CardController::SnapFacing() {
    if (auto* side = transformCardSide.Get()) {
        side->yaw = model->isFaceUp || KeepsFaceUp(*model) ? 0.0f : kFaceDown;
        side->Apply();
    }
}

bool CardController::IsSelectable() const { return IsSelectable(*model, leftLeaves); }

// The leaf count is passed in because the model holds just the starting number. A bandage doesn't
// block selection, and neither facing nor cover is tested here.
bool CardController::IsSelectable(const CardModel& m, int leftLeaves) {
    if (m.IsTriangle() || m.IsLetter() || m.IsVine()) return false;
    if (m.Has(CardTop::Leaves)) return leftLeaves < 1;
    return true;
}

// Compares the models, so a card in flight counts as lying at its model position, not where it is
// drawn.
bool CardController::IsOverlap(const CardController& cardCompare) const {
    return CardCover::Overlaps(*model, *cardCompare.model);
}

// The point is brought into the card's own space, so tilt and scale are allowed for and the half
// sizes apply unchanged. Points on the edge count as inside. The lifted body is ignored: a
// selected card keeps its tap area.
bool CardController::ContainsPoint(engine::Vec2 worldPoint) const {
    const engine::Vec2 local = transform().InverseTransformPoint(worldPoint);
    return local.x >= -CardCover::kHalfWidth && local.x <= CardCover::kHalfWidth && local.y >= -CardCover::kHalfHeight &&
           local.y <= CardCover::kHalfHeight;
}

void CardController::Lift(float height, float lift, float duration) {
    CardSide* side = transformCardSide.Get();
    if (!side) return;
    // Ends an earlier lift first, so that picking a card and letting it go quickly don't pull the
    // body two ways.
    Tweens::Kill(engine::Ref<engine::Object>(side->gameObject()));
    Tweens::DOLocalMove(side->transform(), {0, height, 0}, duration).SetEase(Ease::OutBack);
    engine::Ref<CardSide> ref(side);
    Tweens::Float(side->gameObject(), side->lift, lift, duration, [ref](float v) {
        if (auto* s = ref.Get()) s->lift = v;
    }).SetEase(Ease::OutBack);
}

void CardController::SetIsSelect(bool value) {
    // A card that is already down needs no tweens (every dealt card is set so).
    const bool unchanged = !value && !isSelect;
    isSelect = value;
    if (unchanged) {
        Show(imageSelect, false);
        Show(imageShadow, false);
        return;
    }
    Show(imageSelect, value);
    if (value) {
        // The rise starts from the rest pose, even if the body was still sinking from an earlier
        // selection.
        if (auto* side = transformCardSide.Get()) {
            side->transform().SetLocalPosition({0, 0, 0});
            side->lift = 1;
        }
        Lift(10, 1.1f, 1.0f / 3.0f);
        if (auto* shadow = imageShadow.Get()) {
            shadow->gameObject()->SetActive(true);
            shadow->transform().SetLocalPosition({0, -0.2f, 0});
            shadow->transform().SetLocalScale(0.7f);
            Tweens::DOScale(shadow->transform(), 1.0f, 1.0f / 3.0f).SetEase(Ease::OutBack);
        }
        return;
    }
    // The shadow goes at once, while the body takes 1/3 s to sink back to height 0 and lift 1.
    Show(imageShadow, false);
    Lift(0, 1, 1.0f / 3.0f);
}

void CardController::SetIsGuide(bool value) {
    isGuide = value;
    engine::Image* glow = imageGuide.Get();
    if (!glow) return;
    if (!value && !glow->gameObject()->activeSelf()) return; // nothing shows: nothing to fade
    // Stops the fade still running. Otherwise a fade-out begun less than 0.5 s ago could switch
    // the glow off after it was asked for again.
    Tweens::Kill(engine::Ref<engine::Object>(glow->gameObject()));
    engine::Ref<engine::Image> ref(glow);
    auto get = [ref] { return ref ? ref->color() : Color(); };
    auto set = [ref](Color c) { if (auto* g = ref.Get()) g->SetColor(c); };
    if (value) {
        glow->gameObject()->SetActive(true);
        glow->SetColor(Color(1, 1, 1, 0));
        Tweens::ToAlpha(glow->gameObject(), get, set, 1.0f, 0.5f);
        return;
    }
    Tweens::ToAlpha(glow->gameObject(), get, set, 0.0f, 0.5f).OnComplete([ref] {
        if (auto* g = ref.Get()) g->gameObject()->SetActive(false);
    });
}

// Puts the body at rest in this frame, for a card that is about to be moved. The board's
// currentSelectCard isn't touched, so the caller has to reset it.
void CardController::UnselectRightNow() {
    isSelect = false;
    if (auto* side = transformCardSide.Get()) {
        Tweens::Kill(engine::Ref<engine::Object>(side->gameObject()));
        side->lift = 1;
        side->transform().SetLocalPosition({0, 0, 0});
        side->Apply();
    }
    Show(imageSelect, false);
    Show(imageShadow, false);
}

void CardController::TrySubtractLeaves() {
    if (!model->Has(CardTop::Leaves)) return;
    // Pushed even when no leaf is left, so that each call has one entry to take back. From 2
    // leaves, three calls give 1, 0, 0 and push 2, 1, 0; three undos then give 0, 1, 2.
    leavesStack.push(leftLeaves);
    if (leftLeaves > 0) {
        --leftLeaves;
        RefreshContent();
    }
}

void CardController::TryAddLeaves() {
    if (!model->Has(CardTop::Leaves)) return;
    leavesStack.push(leftLeaves);
    // The count doesn't rise above the model's starting layers, but a call at that limit has still
    // pushed its entry.
    if (leftLeaves < model->leavesLayer) {
        ++leftLeaves;
        RefreshContent();
    }
}

// One entry is taken per call, whether it came from a loss or a gain of leaves.
void CardController::TryUndoLeaves() {
    if (!model->Has(CardTop::Leaves) || leavesStack.empty()) return;
    leftLeaves = leavesStack.top();
    leavesStack.pop();
    RefreshContent();
}

void CardController::RemoveBandage() {
    // The flag goes at once, so game rules see the card without its bandage while the image still
    // plays its animation. The redraw after 0.5 s hides it.
    model->Set(CardTop::Bandage, false);
    if (auto* img = objTopItems[static_cast<std::size_t>(CardTop::Bandage)].Get())
        if (auto* anim = img->GetComponentInChildren<engine::SkeletonAnimation>(true))
            anim->SetAnimation(0, "animation1", false);
    Tweens::DelayedCall(this, 0.5f, [this] { RefreshContent(); });
}

void CardController::RestoreBandage() {
    // Since the delayed redraw of RemoveBandage reads the flag, setting it here keeps the bandage
    // visible even if that redraw is still to come.
    model->Set(CardTop::Bandage, true);
    if (auto* img = objTopItems[static_cast<std::size_t>(CardTop::Bandage)].Get()) {
        img->gameObject()->SetActive(true);
        img->SetSprite(CardSprites::Top(CardTop::Bandage));
        if (auto* anim = img->GetComponentInChildren<engine::SkeletonAnimation>(true))
            anim->SetAnimation(0, "animation", true);
    }
}
