/*
 * Swaps the peg's sprite and chimes, but only when its lit state really changes.
 */
#include "game/liveops/UIIconball.h"

#include "engine/ui/Image.h"
#include "game/app/UISound.h"

void UIIconball::OnClick(bool lit) {
    if (lit == isTrigger) return;
    isTrigger = lit;
    if (engine::Image* i = image.Get()) i->SetSprite(ballStates[lit ? 0 : 1]);
    UISound::Play(kCollisionSound);
}
