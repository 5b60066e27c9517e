/*
 * Shows the earnings one mall kept while the player was away and pays them once, plain from the
 * collect button or doubled after a video. OnEnter fixes the mall that later steps use, and both
 * paths end in Collect, which pays at once and leaves a short coroutine to close the panel. A
 * video request also notes its mall in two statics, so that VideoWatched can still pay when the
 * panel no longer shows. Collect clears them again.
 */
#include "game/mall/management/UIIdleCash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/Utility.h"
#include "game/mall/management/CashFlyIn.h"
#include "game/mall/management/IdleCashPayout.h"
#include "game/mall/simulation/AwayIncome.h"
#include "game/mall/simulation/CashIcon.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& view, bool shown) {
    if (engine::GameObject* go = view.Get()) go->SetActive(shown);
}

} // namespace

void UIIdleCash::OnEnter() {
    UIBasePanel::OnEnter();
    hasCollect = false;
    const DataManager& data = DataManager::Instance();
    cashType = data.GetCurrentCashType();
    building = data.GetCurrentBuilding();
    RefreshContent();
}

void UIIdleCash::RefreshContent() {
    const float seconds = IdleCashPayout::KeptSeconds(cashType, building);
    if (engine::Text* amount = textIdleCash.Get()) amount->SetText(IdleCashPayout::ShownAmount(cashType, building));
    if (engine::Text* time = textTime.Get()) {
        std::string text = Utility::GetTimeSting(seconds);
        // The added text marks a stay that reached the cap, the exact limit included.
        if (seconds >= AwayIncome::kMaxSeconds) text += "(" + MultiLanguage::GetLanguageStringById(kMaxText) + ")";
        time->SetText(text);
    }
    const bool ready = SystemNotify::isVideoReady;
    Show(videoButtonStatuses[0], ready);
    Show(videoButtonStatuses[1], false);
    Show(videoButtonStatuses[2], !ready);
    if (engine::Button* video = buttonVideo.Get()) video->SetInteractable(ready);
}

void UIIdleCash::OnButtonCollectTaped() {
    UISound::ButtonTaped();
    Collect(1);
}

void UIIdleCash::OnButtonVideoTaped() {
    if (engine::Button* video = buttonVideo.Get()) video->SetInteractable(false);
    // Noted before the ad opens, so the reply finds its mall however soon it comes.
    s_videoCashType = cashType;
    s_videoBuilding = building;
    SystemPorting::OpenVideoAd(VideoResquet::idle_cash);
    UISound::ButtonTaped();
}

void UIIdleCash::DoVideoDuble() { Collect(2); }

void UIIdleCash::VideoWatched() {
    UIIdleCash* panel = Instance();
    if (panel && UIManager::IsShowing(panel)) {
        panel->DoVideoDuble();
        return;
    }
    const int t = s_videoCashType, b = s_videoBuilding;
    // Cleared before paying while t and b keep the mall: a second reply finds -1 and pays nothing.
    s_videoCashType = s_videoBuilding = -1;
    if (t < 0 || !IdleCashPayout::PayKept(t, b, 2))
        engine::Log::Info("Idle-cash video came after the earnings were collected; nothing more to pay");
}

void UIIdleCash::Collect(float factor) {
    // The panel stays open for a moment after paying, so a further tap or a video reply in that
    // time must stop here.
    if (hasCollect) return;
    hasCollect = true;
    s_videoCashType = s_videoBuilding = -1;
    const std::string shown = textIdleCash.Get() ? textIdleCash.Get()->text() : "0";
    // Paid here, in the tap's frame; the coins that follow only show it.
    if (IdleCashPayout::Pay(cashType, building, shown, factor)) {
        const engine::Vec2 from = startPos.Get() ? startPos.Get()->transform().TransformPoint({0, 0}) : engine::Vec2{};
        CashFlyIn::Start(from, CashIcon::GetCashSprite(cashType), 0);
    }
    StartCoroutine(CloseAfterCollect());
}

engine::Coroutine UIIdleCash::CloseAfterCollect() {
    // Twelve waits of 0.1 s keep the panel open for about 1.2 s while the coins fly.
    for (int i = 0; i < kCloseSteps; ++i) co_await engine::WaitForSeconds(kCloseStepSeconds);
    OnCloseButtonTaped();
}
