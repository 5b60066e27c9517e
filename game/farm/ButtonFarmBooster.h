#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/app/MonoSingleton.h"
#include "game/farm/OnlyOneGuide.h"

// The farm booster button on the home map: locked until enough levels are open, then lit,
// with a tutorial arrow until the player has used it once.
class ButtonFarmBooster : public MonoSingleton<ButtonFarmBooster> {
public:
    static constexpr const char* kUsedKey = "use_free_boost";
    // Levels past the farm's gate level before the button unlocks.
    static constexpr int kUnlockAfter = 6;

    engine::Ref<engine::Button> button;
    engine::Ref<OnlyOneGuide> sgFinger;
    // The moving light over the button's image, lit while it is unlocked.
    engine::Ref<engine::GameObject> flowLight;

    static bool IsUnlocked();
    void RefreshContent();
    // The player has used the booster: its arrow has done its work.
    void OnButtonTaped();

protected:
    void Awake() override;
};
