/*
 * Registers a builder for a fixed backdrop, panel and icon with one live part, the ClockLabel on
 * the text. Nothing here starts a tween, so a cost seen on this screen is not hidden behind
 * animation.
 */
#include "desktop/StillScene.h"

#include "desktop/ClockLabel.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/TimeManager.h"

using namespace engine;

namespace {

void Build() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    UiBuilder::Sprite("bg_sky", root, {0, 0}, {720, 1280});
    GameObject* panel = UiBuilder::Sprite("panel_plain", root, {0, 0}, {560, 300})->gameObject();
    UiBuilder::Sprite("icon_clock", panel, {-170, 0}, {96, 96});
    // Starts empty because the text comes from the ClockLabel that is handed this label.
    Text* clock = UiBuilder::Label(panel, "", {60, 0}, {320, 100}, Text::kTitleSize, PaletteRole::TextOnPanel);
    clock->gameObject()->AddComponent<ClockLabel>(clock);
    TimeManager::CreatTimeManager();
}

} // namespace

void StillScene::Register() { SceneManager::Get().Register(kName, Build); }
