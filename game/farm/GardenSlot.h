#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/farm/ShelfItemType.h"

// What a flower slot and an animal slot have in common: which slot they show, its artwork, and
// on the current slot the progress bar with its percentage and the check that grows it.
class GardenSlot : public engine::Component {
public:
    static constexpr float kBarTweenSeconds = 0.1f;
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr float kFullScale = 1.2f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kFillingScale = 0.9f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> objCheck;
    engine::Ref<engine::Text> textPer;
    int shelfIndex = 0;
    int itemIndex = 0;
    ShelfItemType itemType = ShelfItemType::Flower1;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::SkeletonAnimation> sgItem;

    void SetIndex(int shelfIdx, int itemIdx) {
        shelfIndex = shelfIdx;
        itemIndex = itemIdx;
    }
    bool IsCurrentItem() const;
    // Where flying points land: the rectangle that holds the percentage.
    engine::GameObject* GetPointsAddPos() const;
    virtual void RefreshContent() = 0;

protected:
    void Awake() override;
    // Builds the slot kind's artwork under createPos.
    void CreateArtwork(float scale, engine::Vec3 at);
    // Where this slot stands against the garden's progress.
    enum class Place { Done, Current, Later, Locked };
    Place WhereAmI() const;
    // The bar and percentage, shown only on the current slot.
    void ShowProgress(bool current, float per);
    // The check pulses on a full current slot; otherwise it and the bar are still.
    void ShowCheck(bool current, bool full, bool placeBarAtCentre);
    void HideBar();
    void Loop(const std::string& name);
    // Plays `name` once, with `then` (when given) looping behind it.
    void PlayOnce(const std::string& name, const std::string& then = {});
};
