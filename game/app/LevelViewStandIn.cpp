/*
 * Builds a bare level view whose one button switches back to the map, and registers it under the
 * level view's path if nothing is registered there.
 */
#include "game/app/LevelViewStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/ViewGameController.h"
#include "game/app/ViewWidgets.h"

using namespace engine;

namespace {

constexpr int kTextBackToMap = 7;

void BackToMap() {
    // The manager is looked up at the tap, not at build time; with none present the tap does
    // nothing.
    if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(views->MapView());
}

GameObject* Build(GameObject* parent) {
    GameObject* root = UiBuilder::Stretched(LevelViewStandIn::kPath, parent);
    // Shown by the view switch, once its fields are set.
    root->SetActive(false);
    UiBuilder::Sprite("bg_felt", root, {0, 0}, UICoordinates::Size(), "background");
    ViewWidgets::IconButton(root, "ButtonBack", "button_secondary", "icon_map", kTextBackToMap, {0, -480}, {300, 140},
                            BackToMap);
    root->AddComponent<ViewGameController>();
    return root;
}

} // namespace

// Checks at the moment of the call, so a level view registered earlier is left in place.
void LevelViewStandIn::RegisterUnlessPresent() {
    if (!Resources::Has(kPath)) Resources::Register(kPath, Build);
}
