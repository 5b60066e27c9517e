/*
 * Resizes the backdrop only when the content height has changed, keeping its width: a content
 * height of 1000 gives 1350.
 */
#include "game/farm/ShelfBackgroundController.h"

#include "engine/core/GameObject.h"

void ShelfBackgroundController::Update() {
    engine::GameObject* content = transformContent.Get();
    engine::GameObject* backdrop = transformBackground.Get();
    if (!content || !backdrop) return;
    const float height = content->transform().size().y;
    if (height == oldY) return;
    backdrop->transform().SetSize({backdrop->transform().size().x, BackdropHeight(height)});
    oldY = height;
}
