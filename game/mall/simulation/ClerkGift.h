#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class StoreController;

// The gift a working clerk may show above its head; collecting it feeds the store's disco gauge.
class ClerkGift : public engine::Component {
public:
    static constexpr int kPictures = 9;

    engine::Ref<engine::GameObject> objButtonGift;
    engine::Ref<engine::Image> imageGift;
    engine::Ref<StoreController> storeController;

    bool CanShowGift() const { return canShowGift; }
    // False hides the gift.
    void SetCanShowGift(bool on);
    // Only while the store has a manager.
    void ShowGift();
    // At the counter: a showing gift is collected by itself.
    void AutoCollect();
    void OnButtonGiftTaped();
    bool Showing() const;

protected:
    void Start() override;

private:
    void Collect();
    void PickPicture();
    bool canShowGift = false;
};
