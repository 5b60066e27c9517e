#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cardgame/progression/BoosterType.h"

// What the play panel's and the level screen's booster buttons share: the look of a locked
// booster, of unlimited use, of none owned (with its price) and of some owned (with the count
// and the selection), and the purchase of one booster at its price.
class BoosterButton : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> objUnlimited;
    engine::Ref<engine::GameObject> haveBooster;
    engine::Ref<engine::GameObject> noBoooster;
    engine::Ref<engine::Text> textUnlimitedTime;
    engine::Ref<engine::Text> textHaveCount;
    engine::Ref<engine::GameObject> objHaveCheck;
    engine::Ref<engine::Text> textNoPrice;
    engine::Ref<engine::GameObject> objNoCoins;
    engine::Ref<engine::GameObject> objNoGems;
    engine::Ref<engine::GameObject> objUIMask;
    engine::Ref<engine::Button> buttonBooster;
    engine::Ref<engine::Image> booterItemsImage;
    bool isInGameUse = true;
    BoosterType type = BoosterType::Undo;

    virtual void RefreshContent();
    virtual void OnButtonBoosterTyped() = 0;
    void OnBoosterChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Show(const engine::Ref<engine::GameObject>& obj, bool on);
    // The count as the button writes it.
    virtual std::string CountText(int count) const { return std::to_string(count); }
    // The purchase look while the price is paid; false, refreshed, when the balance is short.
    bool PayOne(bool inCoins);
    void ShowMaskWhenSelected();

private:
    void SetUsable(bool usable, bool grey);

    engine::Subscription m_changed;
};
