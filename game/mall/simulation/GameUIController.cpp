/*
 * Drives the mall screen's display: Start fills it, subscribes to cash, scroll and pause events,
 * and starts two repeating refreshes. Those refreshes read the current data again and pass it
 * through MallHudRules, then set texts and show or hide objects. Show flags live in Prefs, so they
 * can be set while no screen exists and are applied at the next Start. The button handlers mostly
 * open panels, while the scroll shortcuts tween the scroll position. Refs are checked before use,
 * so a template may leave parts out.
 */
#include "game/mall/simulation/GameUIController.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/liveops/FreeCoins.h"
#include "game/mall/management/PrestigeModel.h"
#include "game/mall/management/UIIdleCashOffer.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/management/UIUpgradeFloor.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/DataMangagerStore.h"
#include "game/mall/simulation/FloorStoreOpenMananger.h"
#include "game/mall/simulation/MallHudRules.h"

using engine::GameObject;
using engine::Ref;

namespace {

void Open(UIPanelType type) { UIManager::Instance().OpenPanel(type); }

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

} // namespace

// --- show flags --------------------------------------------------------------------------------

bool GameUIController::Flag(std::string_view key) { return engine::Prefs::Get().GetInt(key, 0) == 1; }

void GameUIController::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void GameUIController::SetFlag(std::string_view key, const Ref<GameObject>& a, const Ref<GameObject>& b) {
    // Stored before the objects are touched, so the flag is kept even when the refs are empty. A
    // caller with one object leaves b at its empty default, which SetShown ignores.
    engine::Prefs::Get().SetInt(key, 1);
    SetShown(a, true);
    SetShown(b, true);
}

void GameUIController::SetStoreShow() {
    // With no started screen the refs are empty and only the flag is written; ApplyShowFlags shows
    // the buttons when a screen next starts.
    GameUIController* screen = currentInstance();
    SetFlag(kStoreShowKey, screen ? screen->goCoinStore : Ref<GameObject>{},
            screen ? screen->goBoosterStore : Ref<GameObject>{});
}
void GameUIController::SetAdBoostShow() {
    GameUIController* screen = currentInstance();
    SetFlag(kAdBoostShowKey, screen ? screen->goAdBoost : Ref<GameObject>{});
}
void GameUIController::SetMapShow() {
    GameUIController* screen = currentInstance();
    SetFlag(kMapShowKey, screen ? screen->goMainMenu : Ref<GameObject>{});
}
// This flag has no object on the screen to switch, so only the stored value changes.
void GameUIController::SetIconAdShow() { engine::Prefs::Get().SetInt(kIconAdShowKey, 1); }
bool GameUIController::IsStoreShow() { return Flag(kStoreShowKey); }
bool GameUIController::IsAdBoostShow() { return Flag(kAdBoostShowKey); }
bool GameUIController::IsMapShow() { return Flag(kMapShowKey); }

// --- start -------------------------------------------------------------------------------------

void GameUIController::Start() {
    DataManager& data = DataManager::Instance();
    RenewCashText();
    // The label is filled just before subscribing, so it is right even if the cash doesn't change
    // for a while.
    data.cashChangeAction.Add(this, [this] { RenewCashText(); });
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->onValueChanged.Add(this, [this](engine::Vec2 v) { OnScrollValueChanged(v); });
    }
    // Both shortcuts start hidden; OnScrollValueChanged is what shows them.
    SetShown(buttonToTop, false);
    SetShown(buttonToBottom, false);

    // From here on currentInstance returns this screen, so the static setters can show its objects
    // at once.
    s_current = Ref<GameUIController>(this);
    // These must be read before CelebratePrestige and CheckAway, which pass them on. They aren't
    // read again, so they keep naming the mall the screen started with.
    cashType = data.GetCurrentCashType();
    building = data.GetCurrentBuilding();
    prestige = data.GetCurrentPrestige();
    CelebratePrestige();
    CheckAway();
    ApplyShowFlags();

    engine::Engine::Get().pauseChanged.Add(this, [this](bool paused) {
        // Only the return from a pause checks the away income; going into the pause does nothing
        // here.
        if (!paused) CheckAway();
    });
    // InvokeRepeating finds its method by name, so both names are registered before it is called.
    RegisterMethod("RefreshBoost", [this] { RefreshBoost(); });
    RegisterMethod("RefreshContent", [this] { RefreshContent(); });
    InvokeRepeating("RefreshBoost", 0, kBoostRepeat);
    // RefreshBoost repeats every second from the start. RefreshContent first repeats after 1
    // second and then every 60, and the direct call below fills the screen without waiting for it.
    InvokeRepeating("RefreshContent", kBoostRepeat, kContentRepeat);
    RefreshContent();
    SystemPorting::SendProgress(kStartProgress);
}

void GameUIController::CelebratePrestige() {
    // The reward is paid here with its flag; the pop-up only shows it.
    if (!PrestigeModel::AwardSuccess(cashType, building, prestige)) return;
    Open(UIPanelType::UIPrestigeSuccessful);
}

void GameUIController::CheckAway() { AwayIncome::Check(cashType, building); }

void GameUIController::ApplyShowFlags() {
    const bool store = IsStoreShow();
    SetShown(goCoinStore, store);
    SetShown(goBoosterStore, store);
    SetShown(goAdBoost, IsAdBoostShow());
    SetShown(goMainMenu, IsMapShow());
}

// --- refreshes ---------------------------------------------------------------------------------

void GameUIController::RenewCashText() {
    SetText(textTotalCash, DataManager::Instance().GetCurrentCash().GetStringForShow());
}

void GameUIController::RefreshContent() {
    RefreshBoost();
    const DataManager& data = DataManager::Instance();
    const int type = data.GetCurrentCashType();
    const int count = data.GetCurrentPrestige();
    const bool badge = MallHudRules::ShowPrestigeBadge(type, count);
    // The texts are written only when the badge shows; a hidden badge keeps its old ones.
    SetShown(objPrestige, badge);
    if (badge) {
        SetText(textPrestige, std::to_string(count));
        std::string title = UIPrestige::GetTitleString(cashType, building);
        // Types 1 and 2 add a word to the title: type 1 takes text 322 + 1 = 323 and type 2 takes
        // 324.
        if (type == 1 || type == 2) title += " " + MultiLanguage::GetLanguageStringById(kIceText + type);
        SetText(textPrestigeTitle, title);
    }
    // This only hides the top shortcut on a low tower. Showing it is left to the scroll handler.
    if (FloorStoreOpenMananger::openLayerCount <= 2) SetShown(buttonToTop, false);
    RefreshUpdateStepsButton();
}

void GameUIController::RefreshUpdateStepsButton() {
    // The step button appears from the second open floor on.
    SetShown(objUpgradeSteps, FloorStoreOpenMananger::openLayerCount > 1);
    SetText(textUpgradeSteps,
            MallHudRules::UpgradeStepsText(DataMangagerStore::Instance().GetUpgradeSteps(0), UIUpgradeFloor::expectedSteps));
}

void GameUIController::RefreshBoost() {
    RefreshStoreTips();
    const double left = TimeManager::GetVideoBoosterTimeLeftSeconds(cashType, building);
    // Clock and plain label are opposites: exactly one is active, depending on whether boost time
    // is left. A missing text becomes an empty ref, since its gameObject can't be asked for.
    SetShown(Ref<GameObject>(textVideoBoostTime.Get() ? textVideoBoostTime.Get()->gameObject() : nullptr), left > 0);
    SetShown(Ref<GameObject>(textVideoBoost.Get() ? textVideoBoost.Get()->gameObject() : nullptr), !(left > 0));
    if (left > 0) SetText(textVideoBoostTime, MallHudRules::AdBoostTime(left));

    // The two badges differ in one input: the idle one also takes in the 2x income offer, while
    // the cash one uses the booster multiplier alone.
    const std::string idle = MallHudRules::MultiplierBadge(
        MallHudRules::ShownMultiplier(WareHouseBoosters::totalTimes, UIIdleCashOffer::Is2xIncome()));
    const std::string cash = MallHudRules::MultiplierBadge(WareHouseBoosters::totalTimes);
    // Pairs of pointers let one loop serve both labels without copying refs or strings. An empty
    // badge text hides its label.
    for (const auto& [text, value] : {std::pair{&textIdleTimes, &idle}, std::pair{&textCashTimes, &cash}}) {
        engine::Text* t = text->Get();
        if (!t) continue;
        t->gameObject()->SetActive(!value->empty());
        t->SetText(*value);
    }
    SetShown(goDailyLogin, MallHudRules::ShowCalendar(TimeManager::GetDailyTime(), FloorStoreOpenMananger::openLayerCount));
}

void GameUIController::RefreshStoreTips() { SetShown(objStoreTips, FreeCoins::CanCollect()); }

void GameUIController::OnScrollValueChanged(engine::Vec2 v) {
    const GameObject* toTop = buttonToTop.Get();
    // The rule also gets whether the top shortcut is showing now, so its answer can depend on the
    // present state as well as on the position.
    const MallHudRules::Shortcuts s =
        MallHudRules::ScrollShortcuts(v.y, FloorStoreOpenMananger::openLayerCount, toTop && toTop->activeSelf());
    SetShown(buttonToBottom, s.toBottom);
    SetShown(buttonToTop, s.toTop);
}

// --- every frame: the touch effect -------------------------------------------------------------

void GameUIController::Update() {
    // Without a registered particle template the touch effect is simply left out.
    if (!engine::Input::PointerUpThisFrame() || !engine::Resources::Has("UIPanel/ParticleTouch")) return;
    // The effect becomes a child of this object, so the screen position has to be turned into this
    // object's local coordinates first.
    const engine::Vec2 local = transform().InverseTransformPoint(engine::Input::PointerPosition());
    GameObject* touch = engine::Resources::Instantiate("UIPanel/ParticleTouch", gameObject());
    if (!touch) return;
    touch->SetName("ParticleTouch");
    touch->transform().SetLocalPosition({local.x, local.y, 0});
    // Each release makes a new object, so the timed destroy keeps them from piling up.
    GameObject::Destroy(touch, 1.0f);
}

// --- buttons -----------------------------------------------------------------------------------

void GameUIController::OnButtonShopTaped() { Open(UIPanelType::UIShopCoins); }
void GameUIController::OnButtonAdBoostTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIAdBoost);
}
void GameUIController::OnButtonBoosterTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIBooster);
}
void GameUIController::OnButtonMapTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIMenu);
}
void GameUIController::OnButtonDailyTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIDailyLogin);
}
void GameUIController::OnButtonPrestigeTaped() {
    UISound::ButtonTaped();
    // The mall is written to UIPrestige's static fields before the panel opens, so the values are
    // in place when it does.
    UIPrestige::cashType = DataManager::Instance().GetCurrentCashType();
    UIPrestige::building = DataManager::Instance().GetCurrentBuilding();
    Open(UIPanelType::UIPrestige);
}
void GameUIController::OnButtonSettingTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UISetting);
}
void GameUIController::OnButtonStarterPackTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIStartPack);
}
void GameUIController::OnButtonShareTaped() {
    UISound::ButtonTaped();
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
    // The share and rating buttons take turns: sharing swaps in the rating button, and
    // OnButtonGoodTaped swaps the share button back.
    SetShown(objGoodButton, true);
    SetShown(objShareButton, false);
}
void GameUIController::OnButtonGoodTaped() {
    UISound::ButtonTaped();
    Open(UIPanelType::UIRateUs);
    SetShown(objGoodButton, false);
    SetShown(objShareButton, true);
}
void GameUIController::OnButtonUpgradeStepTaped() {
    UISound::ButtonTaped();
    DataMangagerStore& stores = DataMangagerStore::Instance();
    // The new mode is stored first, because the step label reads it back from the store. The
    // upgrade arrows are refreshed last, and skipped if there is no tower.
    stores.SetUpgradeSteps(0, MallHudRules::NextUpgradeMode(stores.GetUpgradeSteps(0)));
    RefreshUpdateStepsButton();
    if (FloorStoreOpenMananger* floors = FloorStoreOpenMananger::Instance()) floors->RefreshStoreUpgradeButton();
}

// The top shortcut brings the highest open floor under the HUD; the bottom one the ground.
void GameUIController::OnButtonToTopTaped() {
    engine::ScrollRect* scroll = scrollRect.Get();
    const GameObject* content = scroll ? scroll->content() : nullptr;
    if (content) {
        const float top = MallHudRules::ToTopEnd(FloorStoreOpenMananger::openLayerCount);
        const float height = content->transform().size().y;
        // Vertical position is 1 at the top and 0 at the bottom, so the distance from the top is
        // turned into a share of the height and subtracted from 1. A distance of 2500 in a height
        // of 10000 gives 0.75. The floor of 1 prevents a division by zero before layout, and the
        // clamp keeps the target within the scroll range.
        ScrollTo(std::clamp(1.0f - top / std::max(1.0f, height), 0.0f, 1.0f));
    }
    UISound::ButtonTaped();
}
void GameUIController::OnButtonToBottomTaped() {
    ScrollTo(0);
    UISound::ButtonTaped();
}

void GameUIController::ScrollTo(float verticalPosition) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // Movement left over from a drag would pull against the tween, so it is stopped first.
    scroll->StopMovement();
    // The tween holds a Ref instead of the raw pointer and looks it up on each step, so steps
    // after the scroll view is gone do nothing.
    Ref<engine::ScrollRect> target(scroll);
    engine::Tweens::Float(this, scroll->verticalNormalizedPosition(), verticalPosition, kShortcutSeconds,
                          [target](float v) {
                              if (engine::ScrollRect* s = target.Get()) s->SetVerticalNormalizedPosition(v);
                          })
        .SetEase(engine::Ease::OutCubic);
}
