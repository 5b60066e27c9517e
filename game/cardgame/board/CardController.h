#pragma once
#include <array>
#include <memory>
#include <stack>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/cardgame/board/CardModel.h"

class CardSide;

// The view of one card: draws its model, turns it face up or down, lifts it when selected,
// glows it as a hint and counts its leaves. Made by the template "CardSolitaireMatch" and
// taken from the pool "CardPool". The rules live in the model and in CardCover; this view only
// shows them.
class CardController : public engine::Component {
public:
    static constexpr const char* kTemplate = "CardSolitaireMatch";
    static constexpr const char* kSortingLayer = "SolitaireMatch";

    // Set by the template.
    engine::Ref<engine::Image> imageBack;
    engine::Ref<engine::Image> imageFront;
    engine::Ref<engine::Image> imageSelect;
    engine::Ref<engine::Image> imageGuide;
    engine::Ref<engine::Image> imageShadow;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objNormalContent;
    engine::Ref<engine::Image> imageFace; // the number and suit picture of an ordinary face
    engine::Ref<engine::GameObject> objJoker;
    engine::Ref<engine::GameObject> objTurnOver;
    std::array<engine::Ref<engine::Image>, kCardTopCount> objTopItems;
    engine::Ref<CardSide> transformCardSide;
    engine::Ref<engine::Canvas> canvas;

    const std::shared_ptr<CardModel>& Model() const { return model; }
    // Also restarts the leaves counter from the model.
    void SetModel(std::shared_ptr<CardModel> m);

    // Drawing and cover order: a higher index draws above and may cover lower ones.
    int Index() const { return index; }
    void SetIndex(int value);
    void SetSortingOrder(int order);
    int SortingOrder() const;

    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool value);
    bool IsGuide() const { return isGuide; }
    void SetIsGuide(bool value);

    void RefreshContent();
    void ToEndPos();
    void SetPos(engine::Vec3 pos);
    engine::Vec3 GetTapblePos() const;
    void SetFaceUp(bool isFaceUp) { model->isFaceUp = isFaceUp; }
    // Animates the body towards the model's facing; true when it started turning face up.
    bool RefreshFaceUp();
    void RefreshFaceUpRightNow();
    // Turns the body to a facing at once, no animation (dealing, tests).
    void SnapFacing();
    bool CanFaceUp() const { return !model->IsKindFillCard(); }
    bool IsSelectable() const;
    // The same test on a bare model with its leaves count, for tools that play without views.
    static bool IsSelectable(const CardModel& m, int leftLeaves);
    // Called on the upper card.
    bool IsOverlap(const CardController& cardCompare) const;
    // Whether a point in the card's parent's units lies on the card as it is drawn now.
    bool ContainsPoint(engine::Vec2 worldPoint) const;
    void UnselectRightNow();
    // The body's turn about its vertical axis: 0 face up, 180 face down.
    float BodyYaw() const;
    // Turns the body to `yaw` over `duration` after `delay`.
    engine::Tween TurnBody(float yaw, float duration, float delay = 0);

    int LeftLeaves() const { return leftLeaves; }
    void TryAddLeaves();
    void TrySubtractLeaves();
    void TryUndoLeaves();
    void RemoveBandage();
    void RestoreBandage();

private:
    void ShowTops();
    // Shows the shadow sinking `drop` units below the body and fading to clear.
    void PlayShadow(float drop, float fadeDelay, float fadeDuration);
    void HideShadow();
    void Lift(float height, float lift, float duration);

    std::shared_ptr<CardModel> model = std::make_shared<CardModel>();
    int index = 0;
    bool isSelect = false;
    bool isGuide = false;
    int leftLeaves = 0;
    std::stack<int> leavesStack;
};
