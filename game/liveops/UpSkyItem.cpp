/*
 * Draws one ladder step in its three looks. SetIsEnable puts the step back to its resting state,
 * grey or coloured, with the normal background and no lights; BoosterAni adds the active
 * background, the animation and the lights on top. It leaves the colours alone, so
 * SetIsEnable(true) has to run first.
 */
#include "game/liveops/UpSkyItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace {
constexpr engine::Color kNormal{1, 1, 1, 1};
} // namespace

void UpSkyItem::SetIsEnable(bool value) {
    isEnable = value;
    const engine::Color look = value ? kNormal : grayMaterial;
    if (engine::Image* bg = imageBackground.Get()) {
        bg->SetSprite(bgSprites[0]);
        bg->SetColor(look);
    }
    for (const auto& item : imageItems)
        if (engine::Image* i = item.Get()) i->SetColor(look);
    SetLights(false);
}

void UpSkyItem::BoosterAni() {
    if (engine::Image* bg = imageBackground.Get()) bg->SetSprite(bgSprites[1]);
    for (const auto& a : itemAnimators)
        if (engine::Animator* animator = a.Get()) animator->SetTrigger(kPropTrigger);
    SetLights(true);
}

void UpSkyItem::SetLights(bool on) {
    for (const auto& light : imageLights)
        if (engine::Image* l = light.Get()) l->gameObject()->SetActive(on);
}
