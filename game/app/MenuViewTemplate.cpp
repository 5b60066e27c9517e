/*
 * Builds the menu view's object tree in code and registers the builder under the view's path. One
 * table of characters drives both halves of the work: Build makes an object per row and stores its
 * skeleton in the controller field the row names, and AddAnimator puts the row's event on the
 * entrance. The buttons reach the controller through the wrappers that On makes.
 */
#include "game/app/MenuViewTemplate.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/ViewMenuController.h"
#include "game/app/ViewWidgets.h"

using namespace engine;

namespace {

constexpr int kTextPlay = 16;
constexpr int kTextOptions = 340;
constexpr float kEntranceGap = 0.15f;

using Field = Ref<SkeletonAnimation> ViewMenuController::*;
// One row per character, in entrance order. The field is a pointer to member, so a loop can fill
// the controller's references, and appearEvent is the name the entrance raises for that row.
struct Character {
    const char* name;
    const char* sprite;
    Vec2 pos;
    Field field;
    const char* appearEvent;
};
// Stand-in pictures until the characters get art of their own.
const Character kCharacters[] = {
    {"Lumvo", "icon_star", {0, -80}, &ViewMenuController::sgLumvo, "OnLumvoAppear"},
    {"Monkey", "icon_gift", {-220, 80}, &ViewMenuController::sgMonkey, "OnMonkeyAppear"},
    {"Rabbit", "icon_heart", {220, 80}, &ViewMenuController::sgRabbit, "OnRabbitAppear"},
    {"Fruit", "icon_seeds", {-220, -200}, &ViewMenuController::sgFruit, "OnFruitAppear"},
    {"Flower", "icon_disco", {220, -200}, &ViewMenuController::sgFlower, "OnFlowerAppear"},
    {"Top", "icon_chest", {0, 140}, &ViewMenuController::sgTop, "OnTopAppear"},
};

SkeletonAnimation* AddCharacter(GameObject* root, const Character& c) {
    GameObject* go = UiBuilder::Sprite(c.sprite, root, c.pos, {160, 160}, c.name)->gameObject();
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    skeleton->DefineAnimation("appear", 0.6f);
    skeleton->DefineAnimation("continued", 1.6f);
    return skeleton;
}

// The view's entrance: its events bring the characters on one after the other.
void AddAnimator(GameObject* root) {
    auto* animator = root->AddComponent<Animator>();
    // One gap more than there are characters: 0.15 * 7 = 1.05, with the events at 0.15, 0.30 and
    // so on to 0.90, so the last one falls a gap before the state ends. A new row lengthens the
    // state by itself.
    AnimatorState& open = animator->AddState("Open", kEntranceGap * (std::size(kCharacters) + 1));
    float at = kEntranceGap;
    for (const Character& c : kCharacters) {
        open.AddEvent(at, c.appearEvent);
        at += kEntranceGap;
    }
    animator->AddState("Idle", 0);
    animator->AddTransition("Open", "Idle");
    animator->AddTrigger("open");
}

// The callback holds a reference, not a bare pointer, so a click that comes after the view is gone
// finds null and does nothing.
std::function<void()> On(ViewMenuController* view, void (ViewMenuController::*handler)()) {
    return [ref = Ref<ViewMenuController>(view), handler] {
        if (ViewMenuController* v = ref.Get()) (v->*handler)();
    };
}

GameObject* Build(GameObject* parent) {
    GameObject* root = UiBuilder::Stretched(MenuViewTemplate::kPath, parent);
    UiBuilder::Sprite("bg_sky", root, {0, 0}, UICoordinates::Size(), "background");
    UiBuilder::Sprite("logo", root, {0, 400}, {480, 300}, "logo");
    auto* view = root->AddComponent<ViewMenuController>();
    // The controller has to exist before this loop, which writes each new skeleton into it.
    for (const Character& c : kCharacters) view->*c.field = Ref<SkeletonAnimation>(AddCharacter(root, c));
    AddAnimator(root);

    GameObject* play = UiBuilder::Sliced("button_primary", root, {0, -400}, {360, 120}, "ButtonPlay")->gameObject();
    auto* button = play->AddComponent<Button>();
    button->onClick.Add(button, On(view, &ViewMenuController::OnButtonPlayTadped));
    ViewWidgets::CardText(play, kTextPlay, {0, 0}, {320, 90}, Text::kTitleSize);
    ViewWidgets::IconButton(root, "ButtonSetting", "button_secondary", "icon_gear", kTextOptions, {0, -540},
                            {150, 120}, On(view, &ViewMenuController::OnButtonSettingTadped));
    return root;
}

} // namespace

void MenuViewTemplate::Register() { Resources::Register(kPath, Build); }
