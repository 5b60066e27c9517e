/*
 * Builds the two loading screens from shared pieces: a backdrop with the animated logo, a bar and
 * an outlined caption. Build hands the bar to a Slider, which Loading moves; BuildSolitaire has no
 * slider, and LoadingSolitaire sets the fill amount of the image itself. Both set the loader's
 * references right after adding it, because its Start uses them.
 */
#include "game/app/LoadingScreen.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/LoaingText.h"
#include "game/app/Loading.h"
#include "game/app/LoadingSolitaire.h"
#include "game/app/LogoController.h"
#include "game/app/ViewWidgets.h"

using namespace engine;

namespace {

constexpr Vec2 kBarSize{520, 40};
// Bar, caption and tip are stacked around this height: the bar covers -380 to -340, the caption at
// -300 begins at -328 and the tip at -470 ends at -410. A new size or position must keep them
// apart.
constexpr Vec2 kBarPos{0, -360};

Image* BarFill(GameObject* bar) {
    Image* fill = UiBuilder::Sliced("bar_fill_gold", bar, {0, 0}, kBarSize, "fill");
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    return fill;
}

Text* Caption(GameObject* root) {
    Text* caption = UiBuilder::Label(root, "", {0, -300}, {520, 56}, Text::kBodySize, PaletteRole::TextOnButton);
    UiBuilder::Outlined(caption);
    return caption;
}

} // namespace

GameObject* LoadingScreen::Backdrop() {
    GameObject* root = ViewWidgets::CanvasRoot("LoadingCanvas");
    UiBuilder::Sprite("bg_sky", root, {0, 0}, UICoordinates::Size(), "background");
    GameObject* logo = UiBuilder::Sprite("logo", root, {0, 240}, {560, 360}, "logo")->gameObject();
    auto* skeleton = logo->AddComponent<SkeletonAnimation>();
    skeleton->DefineAnimation("into", 0.6f);
    skeleton->DefineAnimation("standby", 2.0f);
    logo->AddComponent<LogoController>()->skeletonAnimation = Ref<SkeletonAnimation>(skeleton);
    return root;
}

GameObject* LoadingScreen::Bar(GameObject* root) {
    return UiBuilder::Sliced("bar_back", root, kBarPos, kBarSize, "slider")->gameObject();
}

void LoadingScreen::BuildSolitaire() {
    GameObject* root = Backdrop();
    Image* fill = BarFill(Bar(root));
    // Empty until the first pass of LoadingSolitaire sets it, so no full bar shows up at the
    // start.
    fill->SetFillAmount(0);
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Idle", 0);
    animator->AddState("Init", 0.3f).Scale(0.9f, 1, Ease::OutBack);
    // LoadingSolitaire::Start sets this trigger by name, so the two spellings must match.
    animator->AddAnyStateTransition("Init").OnTrigger("init");
    auto* loading = root->AddComponent<LoadingSolitaire>();
    loading->animator = Ref<Animator>(animator);
    loading->fill = Ref<Image>(fill);
    Caption(root)->gameObject()->AddComponent<LoaingText>();
}

void LoadingScreen::Build() {
    GameObject* root = Backdrop();
    GameObject* bar = Bar(root);
    auto* slider = bar->AddComponent<Slider>();
    slider->SetFillImage(BarFill(bar));
    // The slider only shows progress; the player must not be able to drag it.
    slider->SetInteractable(false);
    Text* caption = Caption(root);
    Text* tip = UiBuilder::Label(root, "", {0, -470}, {600, 120}, Text::kSmallSize, PaletteRole::TextOnButton);
    tip->SetWrap(true);
    UiBuilder::Outlined(tip);

    auto* loading = root->AddComponent<Loading>();
    loading->slider = Ref<Slider>(slider);
    loading->textLoading = Ref<Text>(caption);
    loading->textTips = Ref<Text>(tip);
}
