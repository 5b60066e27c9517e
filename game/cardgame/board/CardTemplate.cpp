/*
 * Registers two builders with the resources, one for the card and one for the dust puff, and each
 * returns the root of a new object tree. The card's root holds the canvas, the shadow, the
 * turnover look and a body; the body holds the glow, front, selection frame and back. While
 * building, the references in CardController and CardSide are filled in, and they work through
 * these afterwards instead of searching the tree.
 */
#include "game/cardgame/board/CardTemplate.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UiBuilder.h"
#include "game/cardgame/board/CardController.h"
#include "game/cardgame/board/CardCover.h"
#include "game/cardgame/board/CardSide.h"
#include "game/cardgame/board/CardSprites.h"

using engine::GameObject;
using engine::Image;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// Taken from the cover geometry, so the drawn card and the rectangle used for overlap tests keep
// the same size, 112 x 158.
constexpr Vec2 kCardSize{CardCover::kHalfWidth * 2, CardCover::kHalfHeight * 2};

engine::Ref<Image> Picture(const std::string& sprite, GameObject* parent, const std::string& name, Vec2 size = kCardSize) {
    Image* img = UiBuilder::Sprite(sprite, parent, {0, 0}, size, name);
    // Card pictures take no part in pointer raycasts.
    img->SetRaycastTarget(false);
    return engine::Ref<Image>(img);
}

void BuildTops(CardController& card, GameObject* face) {
    for (std::size_t i = 0; i < kCardTopCount; ++i) {
        const auto top = static_cast<CardTop>(i);
        const std::string sprite = CardSprites::Top(top, 1);
        // Flags without a picture keep an empty entry in objTopItems, so code that walks the array
        // must check each one.
        if (sprite.empty()) continue;
        card.objTopItems[i] = Picture(sprite, face, "Top" + std::to_string(i));
        card.objTopItems[i]->gameObject()->SetActive(false);
    }
    // The bandage peels off by its own animation.
    auto* peel = GameObject::Create("Peel", card.objTopItems[0]->gameObject());
    // Hangs under entry 0, the bandage. This relies on that flag having a sprite name; without one
    // the entry would be empty here.
    auto* anim = peel->AddComponent<engine::SkeletonAnimation>();
    anim->DefineAnimation("animation", 1.0f);
    anim->DefineAnimation("animation1", 0.5f);
}

} // namespace

void CardTemplate::Register() {
    engine::Resources::Register(CardController::kTemplate, Build);
    engine::Resources::Register(kDust, BuildDust);
}

GameObject* CardTemplate::BuildDust(GameObject* parent) {
    GameObject* root = UiBuilder::Box(kDust, parent, {0, 0}, {10, 10});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(CardController::kSortingLayer);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(300);
    auto* dust = root->AddComponent<engine::ParticleEmitter>();
    dust->SetLooping(false);
    dust->SetDuration(0.5f);
    // With no steady rate, all 14 particles come from the burst at time 0. The longest-lived is
    // gone after 0.6 seconds, inside the 0.9 of kDustSeconds.
    dust->SetRate(0);
    dust->AddBurst(0, 14);
    dust->SetLifetime(0.35f, 0.6f);
    dust->SetSpeed(60, 160);
    dust->SetDirection(90, 180);
    dust->SetRadius(40);
    dust->SetStartSize(14, 24);
    dust->SetEndSize(0.3f);
    dust->SetColors(engine::Color(1, 1, 1, 0.7f), engine::Color(1, 1, 1, 0));
    dust->SetPlayOnEnable(true);
    return root;
}

GameObject* CardTemplate::Build(GameObject* parent) {
    GameObject* root = UiBuilder::Box(CardController::kTemplate, parent, {0, 0}, kCardSize);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(CardController::kSortingLayer);
    canvas->SetOverrideSorting(true);
    auto* card = root->AddComponent<CardController>();
    card->canvas = engine::Ref<engine::Canvas>(canvas);
    // Parented to the root, not the body, so the turn and lift that CardSide applies to the body's
    // scale do not distort it.
    card->imageShadow = Picture(CardSprites::kShadow, root, "Shadow");
    card->imageShadow->gameObject()->SetActive(false);

    GameObject* body = UiBuilder::Box("CardSide", root, {0, 0}, kCardSize);
    auto* side = body->AddComponent<CardSide>();
    card->transformCardSide = engine::Ref<CardSide>(side);
    // 16 units larger than the card each way, 128 x 174, so the glow shows as a rim of 8 units
    // around it.
    card->imageGuide = Picture(CardSprites::kGlow, body, "Guide", {kCardSize.x + 16, kCardSize.y + 16});
    card->imageGuide->gameObject()->SetActive(false);

    GameObject* front = UiBuilder::Box("Front", body, {0, 0}, kCardSize);
    side->front = front->ref();
    card->imageFront = Picture(CardSprites::kBlank, front, "FrontFace");
    GameObject* normal = UiBuilder::Box("Normal", front, {0, 0}, kCardSize);
    card->objNormal = normal->ref();
    GameObject* content = UiBuilder::Box("Content", normal, {0, 0}, kCardSize);
    card->objNormalContent = content->ref();
    card->imageFace = Picture(CardSprites::kBlank, content, "Face");
    // The obstacle pictures go beside Content, not inside it, so switching Content off leaves them
    // showing.
    BuildTops(*card, normal);
    card->objJoker = Picture(CardSprites::kJoker, front, "Joker")->gameObject()->ref();
    card->imageSelect = Picture(CardSprites::kSelect, body, "Select", {kCardSize.x + 12, kCardSize.y + 12});
    card->imageSelect->gameObject()->SetActive(false);

    GameObject* back = UiBuilder::Box("Back", body, {0, 0}, kCardSize);
    side->back = back->ref();
    card->imageBack = Picture(CardSprites::kBack, back, "BackFace");
    // Matches CardSide's starting yaw of 0, which shows the front.
    back->SetActive(false);

    // Also outside the body, so it is neither narrowed by a turn nor hidden with the front or
    // back.
    card->objTurnOver = Picture(CardSprites::kTurnover, root, "TurnOver")->gameObject()->ref();
    card->objTurnOver->SetActive(false);
    return root;
}
