#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"
#include "game/app/UIBasePanel.h"
#include "game/mall/management/UpgradeOffer.h"
#include "game/mall/management/UpgradeStation.h"

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class Slider;
class Text;
class Toggle;
} // namespace engine


// What the store, elevator and warehouse upgrade panels share: the four upgrade modes, the
// price of the chosen levels with its check and the Upgrade button, the milestone bar, the
// upgrade tap and the milestone coins flying to the coin counter. Each panel adds its station,
// its figures, its title and its look.
class UIUpgradePanel : public UIBasePanel {
public:
    static constexpr int kModes = 4;
    static constexpr int kFlyingCoins = 5;
    static constexpr float kFullBarSeconds = 0.2f;

    // A figure of the station and what the next level adds; no colour leaves it as it is.
    struct Figure {
        std::string value;
        std::optional<engine::Color> colour;
        std::string delta;
    };
    struct FigureRow {
        engine::Ref<engine::Text> value;
        engine::Ref<engine::Text> delta;
    };

    // Template elements.
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textCashNeeded;
    engine::Ref<engine::Text> textGemsNeeded;  // stores only
    engine::Ref<engine::Text> textUpgrdeStepText;
    engine::Ref<engine::Text> textSlider;
    engine::Ref<engine::Text> textSliderMax;
    engine::Ref<engine::Text> textBonus;
    engine::Ref<engine::GameObject> objPriceRow;
    engine::Ref<engine::GameObject> objBonus;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Slider> sliderNextMove;
    std::array<engine::Ref<engine::Toggle>, kModes> toggles;
    engine::Ref<engine::Button> buttonUpgrade;
    engine::Ref<engine::SkeletonAnimation> sgHead;
    engine::Ref<engine::GameObject> startPos;
    std::vector<FigureRow> rows;

    int upgradeSteps = 0;
    BigNum cashCount;
    bool isUpgrading = false;
    // What the price row shows; a tap buys exactly this or shows the new offer first.
    UpgradeOffer::Offer shown;

    UIUpgradePanel();

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
    void OnButtonUpgradeTaped();
    void OnToggleValueChanged(bool value);
    void RefreshUpgradeStepsTexts();
    int GetNextSteps() const;
    void CashHasChange();
    // The mode of a toggle's object name, or -1.
    static int ModeOfToggle(const std::string& name);

    UpgradeStation* Station() const { return m_station.get(); }

protected:
    void Awake() override;
    // The station the panel opens for, from its data manager's current station.
    virtual std::unique_ptr<UpgradeStation> CurrentStation() = 0;
    virtual std::string Title() const = 0;
    // In row order; `top`: the station is at its top level and no factors apply.
    virtual std::vector<Figure> Figures(bool top) const = 0;
    virtual std::string BonusText(bool beforePrestige) const = 0;
    virtual std::string HeadAnimation() const = 0;
    virtual bool RefreshesEverySecond() const { return false; }
    // After a tap that bought levels.
    virtual void OnUpgraded() {}

private:
    bool AtTop() const;
    void ShowFigures(bool top);
    void ShowTop();
    void ShowBar();
    void ShowBarAfterMilestone(int level);
    engine::Coroutine BonusCorutine(int level);
    void SetDeltasShown(bool on);

    std::unique_ptr<UpgradeStation> m_station;
    int64_t m_bonusRoutine = 0;
};
