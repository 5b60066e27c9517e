/*
 * Sets a button's tap state and its sprite together, so the two agree; a missing button is
 * skipped, and one without an image changes only its tap state.
 */
#include "game/liveops/UsableButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UsableButton::Set(const engine::Ref<engine::Button>& button, bool usable) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->SetInteractable(usable);
    if (auto* image = b->GetComponent<engine::Image>()) image->SetSprite(usable ? kUsable : kUnusable);
}
