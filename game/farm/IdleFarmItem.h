#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The farm entry button on the home map, with its seed counter, a finger until the player has
// tapped it once, and a tip while there are shovels to use. Also the farm's base gate level,
// from which the other farm widgets count their unlock levels.
class IdleFarmItem : public engine::Component {
public:
    static constexpr const char* kTipsKey = "idle_farm_icon_tips";
    static inline int openLevel = 1;

    engine::Ref<engine::GameObject> objTips;
    engine::Ref<engine::GameObject> objFinger;
    engine::Ref<engine::GameObject> objSeeds;

    static bool HasShowTips();
    static void SetHasShowTips(bool shown);

    void RefreshContent();
    void OnButtonOpenFarmTaped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_levelToken = 0;
};
