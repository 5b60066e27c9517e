/*
 * Registers a builder for the finished view under its path. Build makes an inactive root, puts the
 * background, glow and banner on it, adds the controller and returns the root to whoever asked for
 * the path.
 */
#include "game/app/FinishViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/ViewFinishController.h"
#include "game/app/ViewWidgets.h"

using namespace engine;

namespace {

constexpr int kTextLevelCompleted = 75;

GameObject* Build(GameObject* parent) {
    GameObject* root = UiBuilder::Stretched(FinishViewTemplate::kPath, parent);
    // Shown by the view switch, once its fields are set.
    root->SetActive(false);
    UiBuilder::Sprite("bg_felt", root, {0, 0}, UICoordinates::Size(), "background");
    UiBuilder::Sprite("finish_glow", root, {0, 380}, {640, 640}, "glow");
    GameObject* banner = UiBuilder::Sprite("ribbon", root, {0, 420}, {600, 130}, "banner")->gameObject();
    // The text is a child of the ribbon, so it moves with it; its 520 by 80 box is smaller than
    // the ribbon's 600 by 130.
    ViewWidgets::CardText(banner, kTextLevelCompleted, {0, 8}, {520, 80}, Text::kTitleSize);
    root->AddComponent<ViewFinishController>();
    return root;
}

} // namespace

void FinishViewTemplate::Register() { Resources::Register(kPath, Build); }
