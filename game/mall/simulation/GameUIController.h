#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/app/MonoSingleton.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine

// The mall screen's heads-up display over the tower: wallet, prestige badge, ad-boost clock,
// multiplier badges, the buttons to the mall's panels, the scroll shortcuts and the offline
// check when the mall is shown or resumed. What it shows is decided by MallHudRules.
class GameUIController : public MonoSingleton<GameUIController> {
public:
    static constexpr std::string_view kStoreShowKey = "ui_store_show";
    static constexpr std::string_view kAdBoostShowKey = "ui_ad_boost_show";
    static constexpr std::string_view kMapShowKey = "ui_map_show";
    static constexpr std::string_view kIconAdShowKey = "ui_icon_ad_show";
    static constexpr float kBoostRepeat = 1;
    static constexpr float kContentRepeat = 60;
    static constexpr float kShortcutSeconds = 0.3f;
    static constexpr int kIceText = 322;
    static constexpr int kStartProgress = 1;

    // The started screen, for the landing points of other parts' fly-ins.
    static GameUIController* currentInstance() { return s_current.Get(); }

    // Set by the template.
    engine::Ref<engine::Text> textTotalCash, textVideoBoost, textVideoBoostTime, textPrestige, textPrestigeTitle,
        textIdleTimes, textCashTimes, textUpgradeSteps;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> buttonToTop, buttonToBottom, goldPos, cashPos, objPrestige, goCoinStore,
        goBoosterStore, goAdBoost, goMainMenu, goDailyLogin, transformFireworksParent, objStoreTips, objGoodButton,
        objShareButton, objUpgradeSteps;

    // The mall shown, read when the screen starts.
    int cashType = 0, building = 0, prestige = 0;

    // The floor opening turns these on for good.
    static void SetStoreShow();
    static void SetAdBoostShow();
    static void SetMapShow();
    static void SetIconAdShow();
    static bool IsStoreShow();
    static bool IsAdBoostShow();
    static bool IsMapShow();

    void RenewCashText();
    void RefreshContent();
    void RefreshBoost();
    void RefreshStoreTips();
    void RefreshUpdateStepsButton();
    void OnScrollValueChanged(engine::Vec2 v);

    void OnButtonShopTaped();
    void OnButtonAdBoostTaped();
    void OnButtonBoosterTaped();
    void OnButtonMapTaped();
    void OnButtonDailyTaped();
    void OnButtonPrestigeTaped();
    void OnButtonSettingTaped();
    void OnButtonStarterPackTaped();
    void OnButtonShareTaped();
    void OnButtonGoodTaped();
    void OnButtonUpgradeStepTaped();
    void OnButtonToTopTaped();
    void OnButtonToBottomTaped();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckAway();
    void CelebratePrestige();
    void ApplyShowFlags();
    void ScrollTo(float verticalPosition);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetFlag(std::string_view key, const engine::Ref<engine::GameObject>& a,
                        const engine::Ref<engine::GameObject>& b = {});
    static bool Flag(std::string_view key);

    static inline engine::Ref<GameUIController> s_current;
};
