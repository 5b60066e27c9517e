/*
 * Applies the video-ready flag to the button, image and animator beside it, skipping whichever is
 * absent.
 */
#include "game/shop/VideoButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/SystemNotify.h"

void VideoButton::OnEnable() {
    const bool ready = SystemNotify::isVideoReady;
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(ready);
    // A ready button without a tint is set to white, which clears an earlier grey.
    if (auto* image = GetComponent<engine::Image>())
        image->SetColor(!ready ? kGreyed : materialFlowLight.value_or(engine::Color::White()));
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(ready);
}
