/*
 * Sells four kinds of chest for coins and builds the information panel on which the shop sits. A
 * tap passes through OnButtonBuyTaped to the static Buy, which charges the coins, adds a chest to
 * ChestModel and shows the success panel, or shows a notice when the charge is refused. One index
 * from 0 to 3 selects the price, the chest kind, the name text and the success icon, so these four
 * orders must agree.
 */
#include "game/mall/management/UIChestConfirmPurchase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIBasePanel.h"
#include "game/app/UISuccessful.h"
#include "game/mall/management/ChestModel.h"
#include "game/mall/management/ChestPicture.h"
#include "game/mall/simulation/MallTip.h"

using engine::GameObject;
using engine::Text;

namespace {
constexpr int kBoughtText = 199, kChestNames = 284, kInfoTitle = 276, kInfoLines = 277;
constexpr engine::Vec2 kBodySize{680, 1000};
} // namespace

// Adds only the button sound to Buy, so a shop that plays its own can call Buy directly.
bool UIChestConfirmPurchase::OnButtonBuyTaped(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    return Buy(index);
}

bool UIChestConfirmPurchase::Buy(int index) {
    if (index < 0 || index >= static_cast<int>(prices.size())) return false;
    // The coins go first, so a refused charge ends here with no chest added.
    if (!DataManager::Instance().ChangeCoinsCount(-prices[static_cast<size_t>(index)])) {
        MallTip::Show(kNotEnoughCoinsText);
        return false;
    }
    // The shop does not sell chest type 0, so button 0 buys type 1 and button 3 type 4.
    ChestModel::Instance().AddChests(static_cast<ChestType>(index + 1), 1);
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kBoughtText), MultiLanguage::GetLanguageStringById(kChestNames + index),
                       static_cast<UISuccessfullType>(static_cast<int>(UISuccessfullType::CommonChest) + index));
    return true;
}

void UIChestConfirmPurchase::Register() {
    // The panel is a plain UIBasePanel; the buying lives in a component added to its body.
    PanelTemplate::Register<UIBasePanel>(UIPanelType::UIChestInfo, [](UIBasePanel& panel) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        PanelTemplate::MallText(PanelTemplate::Title(body), kInfoTitle);
        PanelTemplate::CloseButton(body, panel);
        const float top = kBodySize.y / 2;
        for (int i = 0; i < 3; ++i) {
            // With top at 500 the three lines sit at 330, 220 and 110.
            Text* line = PanelTemplate::Line(body, "", {0, top - 170 - static_cast<float>(i) * 110}, {600, 100}, Text::kSmallSize);
            PanelTemplate::MallText(line, kInfoLines + i);
        }
        auto* shop = body->AddComponent<UIChestConfirmPurchase>();
        engine::Ref<UIChestConfirmPurchase> owner(shop);
        for (int i = 0; i < 4; ++i) {
            // Centres four cells around the middle: x runs -232.5, -77.5, 77.5, 232.5, a step of
            // 155 for cells 145 wide.
            const engine::Vec2 pos{(static_cast<float>(i) - 1.5f) * 155, -top + 220};
            GameObject* cell = Ui::Sliced("panel_inset", body, pos, {145, 260}, "Buy" + std::to_string(i))->gameObject();
            ChestPicture::Apply(Ui::Sprite("icon_chest", cell, {0, 50}, {100, 100}, "Chest"), static_cast<ChestType>(i + 1));
            PanelTemplate::MallText(PanelTemplate::Line(cell, "", {0, -20}, {140, 50}, Text::kSmallSize), kChestNames + i);
            engine::Button* buy = PanelTemplate::Button(cell, "button_primary", std::to_string(prices[static_cast<size_t>(i)]),
                                                        {0, -90}, {135, 70}, [owner, i] {
                                                            if (UIChestConfirmPurchase* p = owner.Get()) p->OnButtonBuyTaped(i);
                                                        });
            // The coin lies on the button and must let taps through to it.
            Ui::Sprite("icon_coin", buy->gameObject(), {-50, 0}, {30, 30}, "Coin")->SetRaycastTarget(false);
        }
    });
}
