/*
 * Draws one booster's state from BoosterModel and takes payment for a single booster. Enabling
 * subscribes to the model and refreshes; each change then updates the selected mask and the whole
 * look until disabling drops the subscription. RefreshContent settles on one of four looks:
 * locked, unlimited, owned or priced. What a tap does is left to the subclass, which can call
 * PayOne.
 */
#include "game/cardgame/progression/BoosterButton.h"

#include "engine/core/GameObject.h"
#include "game/app/DataManager.h"
#include "game/app/Utility.h"
#include "game/cardgame/progression/BoosterModel.h"

void BoosterButton::Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.Get()) o->SetActive(on);
}

void BoosterButton::Awake() {
    if (auto* b = buttonBooster.Get()) b->onClick.Add(this, [this] { OnButtonBoosterTyped(); });
}

void BoosterButton::OnEnable() {
    BoosterModel& model = BoosterModel::Instance();
    // A level starts with no in-level booster picked.
    if (isInGameUse) {
        model.SetChecked(type, false);
        // Hidden by hand, because the button subscribes only below and SetChecked cannot reach its
        // handler yet.
        Show(objUIMask, false);
    }
    m_changed = model.OnChangeBoosterType.Subscribe([this] { OnBoosterChanged(); });
    RefreshContent();
}

void BoosterButton::OnDisable() { m_changed.Reset(); }

// A locked booster greys its button, not its icon.
void BoosterButton::SetUsable(bool usable, bool grey) {
    engine::Button* button = buttonBooster.Get();
    if (!button) return;
    button->SetInteractable(usable);
    if (auto* img = button->gameObject()->GetComponent<engine::Image>())
        img->SetColor(grey ? engine::Color(0.55f, 0.55f, 0.55f, 1) : engine::Color::White());
}

void BoosterButton::RefreshContent() {
    BoosterModel& model = BoosterModel::Instance();
    if (!model.IsUnLocked(type)) {
        SetUsable(false, true);
        Show(objUnlimited, false);
        Show(haveBooster, false);
        Show(noBoooster, false);
        Show(objHaveCheck, false);
        return;
    }
    // Unlimited time outranks the count: with 1 or more left, neither badge nor price shows. With
    // none left, a count of 3 shows the badge and 0 the price.
    const int unlimited = model.GetUnlimitedLeftTime(type);
    const int count = model.GetCount(type);
    Show(objUnlimited, unlimited >= 1);
    Show(haveBooster, unlimited < 1 && count > 0);
    Show(noBoooster, unlimited < 1 && count <= 0);
    if (unlimited >= 1) {
        if (auto* t = textUnlimitedTime.Get()) t->SetText(Utility::GetTimeSting(static_cast<float>(unlimited)));
        // Not tappable, yet not greyed, which sets it apart from a locked booster.
        SetUsable(false, false);
        Show(objHaveCheck, false);
        return;
    }
    SetUsable(true, false);
    if (count > 0) {
        if (auto* t = textHaveCount.Get()) t->SetText(CountText(count));
        // The tick marks a selection outside a level; inside one, the mask does that.
        Show(objHaveCheck, !isInGameUse && model.IsChecked(type));
        return;
    }
    Show(objHaveCheck, false);
    if (auto* t = textNoPrice.Get()) t->SetText(std::to_string(BoosterModel::GetPrice(type)));
    // Valuation type 0 is paid in coins, any other in gems.
    const bool coins = BoosterModel::GetValuationType(type) == 0;
    Show(objNoCoins, coins);
    Show(objNoGems, !coins);
}

void BoosterButton::OnBoosterChanged() {
    ShowMaskWhenSelected();
    RefreshContent();
}

void BoosterButton::ShowMaskWhenSelected() {
    if (isInGameUse) Show(objUIMask, BoosterModel::Instance().IsChecked(type));
}

// Only takes the price: a price of 50 becomes a change of -50. After true, the caller must add the
// booster and refresh.
bool BoosterButton::PayOne(bool inCoins) {
    Show(noBoooster, true);
    Show(haveBooster, false);
    DataManager& data = DataManager::Instance();
    const int price = BoosterModel::GetPrice(type);
    if (inCoins ? data.ChangeCoinsCount(-price) : data.ChangeGemsCount(-price)) return true;
    RefreshContent();
    return false;
}
