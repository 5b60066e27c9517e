/*
 * Shows a gift button with a random picture and, on a tap or at the counter, hides it and passes
 * the gift to the store's disco boost. canShowGift gates both showing and automatic collecting.
 * Whether a gift is waiting is not stored apart: the button's active flag is the record.
 */
#include "game/mall/simulation/ClerkGift.h"

#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "game/mall/simulation/DiscoBoost.h"
#include "game/mall/simulation/StoreController.h"
#include "game/mall/simulation/StationSound.h"

void ClerkGift::Start() {
    PickPicture();
    if (engine::GameObject* g = objButtonGift.Get()) g->SetActive(false);
}

void ClerkGift::PickPicture() {
    if (engine::Image* img = imageGift.Get())
        img->SetSprite("mall_gift_" + std::to_string(engine::Random::Range(0, kPictures)));
}

bool ClerkGift::Showing() const {
    const engine::GameObject* g = objButtonGift.Get();
    return g && g->activeSelf();
}

void ClerkGift::SetCanShowGift(bool on) {
    canShowGift = on;
    if (!on) {
        if (engine::GameObject* g = objButtonGift.Get()) g->SetActive(false);
    }
}

// The disco gauge's hearts fly from here.
void ClerkGift::Collect() {
    // Hidden before the hand-over, so an AutoCollect later in the same trip finds nothing showing
    // and does not count the gift again.
    if (engine::GameObject* g = objButtonGift.Get()) g->SetActive(false);
    if (DiscoBoost* disco = DiscoBoost::Of(storeController.Get())) disco->GiftCollected(objButtonGift);
}

void ClerkGift::ShowGift() {
    if (!canShowGift) return;
    // A store without a disco boost still shows gifts; only a gauge that takes none holds them
    // back.
    if (const DiscoBoost* disco = DiscoBoost::Of(storeController.Get()); disco && !disco->gauge.TakesGifts()) return;
    PickPicture();
    if (engine::GameObject* g = objButtonGift.Get()) g->SetActive(true);
}

void ClerkGift::AutoCollect() {
    if (Showing() && canShowGift) Collect();
}

void ClerkGift::OnButtonGiftTaped() {
    StationSound::Play("waiter_gift_taped");
    Collect();
}
