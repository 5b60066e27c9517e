#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/BigNum.h"
#include "game/app/PanelSingleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The prestige offer of one mall: the multiplier now and after, the price, and the button
// that restarts the mall. The mall is the one its opener names; the tap acts on the mall the
// panel shows, at the price it shows, whatever the opener's fields say by then.
class UIPrestige : public PanelSingleton<UIPrestige> {
public:
    static constexpr int kNotEnoughCashText = 100;

    // Set by every opener just before opening.
    static inline int cashType = 0;
    static inline int building = 0;

    BigNum cashNeed{0.0f};
    // The mall shown and its price text, as of the last refresh.
    int shownCashType = -1;
    int shownBuilding = -1;
    std::string shownPrice;

    engine::Ref<engine::GameObject> prestige;
    engine::Ref<engine::GameObject> comingSoon;
    engine::Ref<engine::Text> textTitel;
    engine::Ref<engine::Text> textFromTimes;
    engine::Ref<engine::Text> textToTimes;
    engine::Ref<engine::Text> textCashNeeded;
    engine::Ref<engine::Button> buttonPrestige;
    std::vector<engine::Ref<engine::Image>> imageBigCashes;

    // The mall's name, its cash type for ice and fire malls, and "Prestige".
    static std::string GetTitleString(int cashType, int building);
    static void Register();

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonPrestigeTaped();
};
