/*
 * Shows the result of a prestige for two seconds and then closes itself. OnEnter fills the texts
 * for the current mall, starts the ShowGold coroutine and sets a timer that closes the panel.
 * ShowGold waits briefly and launches the coins from the reward pill that Register built and
 * stored in startPos.
 */
#include "game/mall/management/UIPrestigeSuccessfull.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/DataManager.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIManager.h"
#include "game/mall/management/PrestigeModel.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/simulation/CoinFlyIn.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kGoldText = 60;
constexpr engine::Vec2 kBodySize{600, 560};

void SetText(const engine::Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}

} // namespace

void UIPrestigeSuccessfull::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
    StartCoroutine(ShowGold());
    // The action is registered under the name that Invoke uses below, so the two strings must
    // match.
    RegisterMethod("Close", [this] {
        engine::Log::Debug("UISuccessful CloseDDD");
        OnCloseAnimationFinshied();
    });
    // Drops a timer left from an earlier opening; otherwise a panel reopened within two seconds
    // could be closed early by the old one.
    CancelInvoke("Close");
    Invoke("Close", kCloseSeconds);
}

void UIPrestigeSuccessfull::RefreshContent() {
    const DataManager& data = DataManager::Instance();
    // The mall comes from DataManager's current cash type and building, not from UIPrestige's
    // static fields, which hold whatever the last opener chose.
    const int t = data.GetCurrentCashType(), b = data.GetCurrentBuilding();
    SetText(textFromTimes, std::to_string(data.GetBuidingPrevPrestigeTimes(t, b)) + "X");
    SetText(textToTimes, std::to_string(data.GetBuidingPrestigeTimes(t, b)) + "X");
    SetText(textTitel, UIPrestige::GetTitleString(t, b));
}

engine::Coroutine UIPrestigeSuccessfull::ShowGold() {
    // The 0.25 second wait must stay well below the 2 second close, or the panel would be closing
    // before the coins start.
    co_await engine::WaitForSeconds(kCoinsAfter);
    // The count is set before the division that reads it; with the header's initial 5 the share
    // per coin would come out about four times as large.
    goldGoCount = 20;
    goldAddTimes = PrestigeModel::kSuccessCoins / goldGoCount;
    const GameObject* from = startPos.Get();
    // Without a start object the coins leave from the point {0, 0}.
    CoinFlyIn::Start(from ? from->transform().TransformPoint({0, 0}) : engine::Vec2{0, 0}, goldGoCount);
}

// --- template ----------------------------------------------------------------------------------

void UIPrestigeSuccessfull::Register() {
    PanelTemplate::Register<UIPrestigeSuccessfull>(UIPanelType::UIPrestigeSuccessful, [](UIPrestigeSuccessfull& panel) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        panel.textTitel = engine::Ref<Text>(PanelTemplate::Title(body));
        Ui::Sliced("panel_inset", body, {0, 90}, {480, 130}, "Times");
        Ui::Sprite("icon_arrow_up", body, {0, 90}, {70, 70}, "Arrow")->gameObject()->transform().SetLocalRotation(90);
        // The labels are 180 wide and centred at -140 and 140, so they span -230 to -50 and 50 to
        // 230. That keeps them inside the 480 wide inset and clear of the 70 wide arrow between
        // them.
        for (auto [name, field, x] : {std::tuple{"textFromTimes", &panel.textFromTimes, -140.0f},
                                      std::tuple{"textToTimes", &panel.textToTimes, 140.0f}}) {
            Text* t = Ui::Outlined(Ui::Label(body, "", {x, 90}, {180, 90}, Text::kTitleSize, engine::PaletteRole::TextOnButton));
            t->gameObject()->SetName(name);
            *field = engine::Ref<Text>(t);
        }
        GameObject* reward = Ui::Sliced("hud_pill", body, {0, -80}, {320, 90}, "startPos")->gameObject();
        Ui::Sprite("icon_coin", reward, {-100, 0}, {64, 64}, "Coin");
        // The amount is a constant, so it is written once here and RefreshContent leaves it alone.
        Ui::Outlined(Ui::Label(reward, "+" + std::to_string(PrestigeModel::kSuccessCoins), {30, 0}, {180, 70}, Text::kTitleSize,
                               engine::PaletteRole::TextOnButton));
        PanelTemplate::MallText(PanelTemplate::Line(body, "", {0, -170}, {480, 50}, Text::kBodySize), kGoldText);
        panel.startPos = engine::Ref<GameObject>(reward);
    });
}
