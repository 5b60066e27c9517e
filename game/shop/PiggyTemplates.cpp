/*
 * Builds two things in code: the piggy bank panel, through a builder registered with
 * PanelTemplate, and the piggy button that AddItem hangs on the home map. Both create their
 * widgets first and hand them over as Refs in the component's fields, through which the panel and
 * the item reach them later. Tap handlers capture a Ref to their owner and test it before calling.
 */
#include "game/shop/PiggyTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/PanelTemplate.h"
#include "game/shop/PiggyItem.h"
#include "game/shop/ShopParts.h"
#include "game/shop/UIPiggyBank.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kBody{600, 880};
constexpr int kTitleText = 31;
constexpr float kRestSeconds = 1.2f, kStandbySeconds = 0.8f, kPulseScale = 1.06f, kPulseSeconds = 0.5f;

// The button's pulse, which the panel switches on while the piggy can be bought.
engine::Animator* Pulse(GameObject* button) {
    // Adds an animator that scales the button between 1 and 1.06, with Pulse as its default state.
    // It starts disabled, so a button that can't be used yet stays still.
    auto* anim = button->AddComponent<engine::Animator>();
    anim->AddState("Pulse", kPulseSeconds, true).Scale(1, kPulseScale, engine::Ease::InOutSine);
    anim->SetDefaultState("Pulse");
    anim->SetEnabled(false);
    return anim;
}

void Build(UIPiggyBank& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
    PanelTemplate::CloseButton(body, panel);
    engine::Image* pig = Ui::Sprite("icon_piggy", body, {0, 170}, {300, 300}, "Piggy");
    pig->SetRaycastTarget(false);
    auto* skeleton = pig->gameObject()->AddComponent<engine::SkeletonAnimation>();
    // Code that plays these animations has to use the names exactly as spelled here.
    skeleton->DefineAnimation("animation2", kRestSeconds);
    skeleton->DefineAnimation("standy", kStandbySeconds);
    panel.skeletonGraphicPiggy = Ref<engine::SkeletonAnimation>(skeleton);
    GameObject* count = ShopParts::Cell(body, "Gems", {0, -20}, {260, 80});
    Ui::Sprite("icon_gem", count, {-90, 0}, {60, 60}, "Icon")->SetRaycastTarget(false);
    // The three texts start empty and are reached through the panel's fields.
    panel.textGemsCount = Ref<Text>(ShopParts::Caption(count, "", {30, 0}, {160, 64}, Text::kTitleSize));
    panel.textBold = Ref<Text>(ShopParts::Line(body, "", {0, -110}, {520, 56}, Text::kButtonSize));
    panel.textInfo = Ref<Text>(ShopParts::Line(body, "", {0, -200}, {520, 110}, Text::kBodySize));
    Ref<UIPiggyBank> owner(&panel);
    // The height follows the body: -880 / 2 + 90 = -350, so the button keeps its distance from the
    // bottom edge if kBody changes.
    engine::Button* buy = ShopParts::BuyButton(body, {0, -kBody.y / 2 + 90}, {300, 100}, [owner] {
        if (UIPiggyBank* p = owner.Get()) p->OnButtonCollectTaped();
    });
    panel.buttonCollect = Ref<engine::Button>(buy);
    // The animator sits on the button's own object, so the whole button pulses.
    panel.buttonAnimator = Ref<engine::Animator>(Pulse(buy->gameObject()));
}

} // namespace

void PiggyTemplates::Register() { PanelTemplate::Register<UIPiggyBank>(UIPanelType::UIPiggyBank, Build); }

// Adds the piggy under the given home root and returns its corner object, which holds the picture,
// the count and the badge.
GameObject* PiggyTemplates::AddItem(GameObject* homeRoot) {
    const float m = engine::UICoordinates::kSafeMargin;
    // Pinned to the top right corner, so the negative offsets lead inwards, 10 and 120 units
    // beyond the safe margin.
    GameObject* corner = Ui::Pinned("PiggyItem", homeRoot, {1, 1}, {-m - 10, -m - 120}, {130, 150});
    // The item sits on the corner object itself because RefreshContent switches its own object on
    // and off, and the picture, text and badge have to go with it.
    auto* item = corner->AddComponent<PiggyItem>();
    engine::Image* pig = Ui::Sprite("icon_piggy", corner, {0, 14}, {120, 120}, "Piggy");
    Ref<PiggyItem> owner(item);
    // The button is on the picture, so the picture keeps its hit testing, unlike the one in the
    // panel.
    pig->gameObject()->AddComponent<engine::Button>()->onClick.Add(item, [owner] {
        if (PiggyItem* p = owner.Get()) p->OnButtonPiggyTaped();
    });
    item->textPiggyText = Ref<Text>(ShopParts::Caption(corner, "", {0, -56}, {130, 40}, Text::kSmallSize));
    GameObject* tip = Ui::Sprite("icon_star", corner, {48, 58}, {40, 40}, "Tip")->gameObject();
    // The badge overlaps the picture's upper right part; with hit testing on, it would take taps
    // meant for the button.
    tip->GetComponent<engine::Image>()->SetRaycastTarget(false);
    item->objTip = Ref<GameObject>(tip);
    return corner;
}
