#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/BigNum.h"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

// One floor of the tower: the boards over a closed store, the open-for-cash and open-for-coins
// buttons of the next floor, and on floors 5, 10, 15, 20 and 25 the barrier with its removal
// price, wait, countdown and coin and video buttons.
class Floor : public engine::Component {
public:
    static constexpr float kBaseHeight = 698.0f;
    static constexpr float kFloorHeight = 314.0f;

    // Views, set by the template.
    std::vector<engine::Ref<engine::GameObject>> blocksArray;
    engine::Ref<engine::Button> buttonByCash;
    engine::Ref<engine::Text> textCashPrice;
    engine::Ref<engine::Text> textCashLabel;
    engine::Ref<engine::Button> buttonByCoin;
    engine::Ref<engine::Text> textOpenByCoins;
    engine::Ref<engine::GameObject> removeBarriers;
    engine::Ref<engine::GameObject> buttonRemoves;
    engine::Ref<engine::GameObject> buttonCanNotRemoves;
    engine::Ref<engine::Text> textCashs;
    engine::Ref<engine::Text> textGrayCashs;
    engine::Ref<engine::Text> textTimes;
    engine::Ref<engine::Text> textGrayTimes;
    engine::Ref<engine::GameObject> unblockByVideos;
    engine::Ref<engine::Slider> countDownSliders;
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Text> textUnBlockCoins;

    bool doNotRefresh = false;

    int Index() const { return index; }
    // Places the floor at height 698 + 314 x index in the tower.
    void SetIndex(int value);
    void RefreshContent();
    BigNum GetBarrierRemoveBigNum(int b) const;
    std::string GetUnblockCoins(int b) const;

    void OnButtonOpenByCashTaped();
    void OnButtonOpenByCoinTaped();
    void OnButtonRemoveBarrierTaped();
    void OnButtonUnblockByCoinTaped();
    void OnButtonVideoTaped();

    // The opening sequence runs.
    bool Opening() const { return doNotRefresh; }

protected:
    void Start() override;

private:
    void BeginOpen();
    engine::Coroutine OpenFloor();
    engine::Coroutine RepeatRefresh();
    void RefreshOpenButtons();
    void RefreshBarrier();
    void FollowUps();
    void ShowBlocks(bool on);
    int index = 0;
    int64_t m_repeat = 0;
};
