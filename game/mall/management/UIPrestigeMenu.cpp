/*
 * Lists the malls one row each and leads from a row to that mall's prestige offer. Register
 * supplies the builder that lays out the rows and stores each row's views in the menu's arrays at
 * the row number. RefreshContent later walks the same numbers to fill the views from DataManager,
 * so one number ties a row, its texts and its mall together. A tap turns the number back into a
 * cash type and building, writes them to UIPrestige's static fields and opens that panel.
 */
#include "game/mall/management/UIPrestigeMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIManager.h"
#include "game/mall/management/PrestigeModel.h"
#include "game/mall/management/UIPrestige.h"
#include "game/mall/management/WareHouseBoosters.h"
#include "game/mall/simulation/CashIcon.h"
#include "game/mall/simulation/DuildingDataManager.h"

using engine::GameObject;
using engine::Text;

namespace {

constexpr int kBuildings = DuildingDataManager::kBuildings;
constexpr int kTitleText = 54;
constexpr engine::Vec2 kBodySize{700, 1180};
constexpr engine::Vec2 kRowSize{620, 62};

void SetText(const engine::Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}

} // namespace

void UIPrestigeMenu::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UIPrestigeMenu::RefreshContent() {
    const DataManager& data = DataManager::Instance();
    for (int i = 0; i < kMalls; ++i) {
        // One running number covers both mall coordinates: the quotient is the cash type and the
        // remainder the building. If kBuildings were 5, row 7 would be cash type 1, building 2.
        // Register and OnButtonPrestigeTaped split it the same way, and the three must agree or a
        // row would show one mall and open another.
        const int t = i / kBuildings, b = i % kBuildings;
        GameObject* row = normalItems[static_cast<size_t>(i)].Get();
        if (!row) continue;
        // Rows keep the place Register gave them, so hiding an unowned mall leaves its slot empty
        // instead of moving later rows up.
        row->SetActive(PrestigeModel::IsOwned(t, b));
        const int count = data.GetBuidingPrestige(t, b);
        SetText(textNormalPrestige[static_cast<size_t>(i)], std::to_string(count));
        // The count sits on its badge; no badge before the first prestige.
        if (Text* badge = textNormalPrestige[static_cast<size_t>(i)].Get()) badge->gameObject()->parent()->SetActive(count > 0);
        SetText(textNormalTimes[static_cast<size_t>(i)], std::to_string(data.GetBuidingPrestigeTimes(t, b)) + "x");
        // The warehouse multiplier is applied here, when the text is written, so a later change
        // shows only after another refresh.
        SetText(textNormalIdles[static_cast<size_t>(i)],
                (data.GetIdleCash(t, b) * WareHouseBoosters::totalTimes).GetString() + "/s");
    }
}

void UIPrestigeMenu::OnButtonPrestigeTaped(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    // The check comes before the static fields are written, so an index out of range leaves the
    // last chosen mall as it was.
    if (index < 0 || index >= kMalls) return;
    UIPrestige::cashType = index / kBuildings;
    UIPrestige::building = index % kBuildings;
    UIManager::Instance().OpenPanel(UIPanelType::UIPrestige);
}

// --- template ----------------------------------------------------------------------------------

void UIPrestigeMenu::Register() {
    PanelTemplate::Register<UIPrestigeMenu>(UIPanelType::UIPrestigeMenu, [](UIPrestigeMenu& menu) {
        using Ui = engine::UiBuilder;
        GameObject* body = PanelTemplate::Body(menu, "panel", kBodySize);
        PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, menu);
        // The first row sits at 1180 / 2 - 150 = 440 and each next one 62 + 8 = 70 lower, so row
        // 14 is centred at -540. Its lower edge, -571, still fits above the body's edge at -590; a
        // taller row or a wider gap needs a taller body.
        const float top = kBodySize.y / 2 - 150;
        // The tap handlers keep this Ref, not the builder's reference, and look the menu up at
        // each tap, so a tap finding no menu does nothing.
        engine::Ref<UIPrestigeMenu> owner(&menu);
        for (int i = 0; i < kMalls; ++i) {
            const int t = i / kBuildings, b = i % kBuildings;
            GameObject* row = Ui::Sliced("panel_inset", body, {0, top - static_cast<float>(i) * (kRowSize.y + 8)}, kRowSize,
                                         "Mall" + std::to_string(i))
                                  ->gameObject();
            Ui::Sprite(CashIcon::GetCashSprite(t), row, {-kRowSize.x / 2 + 34, 0}, {44, 44}, "Cash");
            Text* name = PanelTemplate::Line(row, UIPrestige::GetTitleString(t, b), {-92, 0}, {290, 50}, Text::kSmallSize);
            name->SetAlignment(engine::TextAnchor::MiddleLeft);
            Text* times = PanelTemplate::Line(row, "", {80, 0}, {80, 50}, Text::kBodySize);
            Text* idle = PanelTemplate::Line(row, "", {180, 0}, {120, 50}, Text::kSmallSize);
            // The count badge sits on the cash icon's corner.
            GameObject* badge = Ui::Sprite("icon_star", row, {-kRowSize.x / 2 + 58, 14}, {34, 34}, "Badge")->gameObject();
            // The label hangs directly under the badge because RefreshContent switches off the
            // label's parent when the count is 0. Placed under the row instead, it would take the
            // whole row with it.
            Text* count = Ui::Outlined(Ui::Label(badge, "", {0, 0}, {40, 40}, Text::kSmallSize, engine::PaletteRole::TextOnButton));
            engine::Button* go = PanelTemplate::Button(row, "button_primary", ">", {kRowSize.x / 2 - 44, 0}, {72, 54}, [owner, i] {
                if (UIPrestigeMenu* m = owner.Get()) m->OnButtonPrestigeTaped(i);
            });
            go->gameObject()->SetName("ButtonPrestige");
            menu.normalItems[static_cast<size_t>(i)] = engine::Ref<GameObject>(row);
            menu.textNormalTimes[static_cast<size_t>(i)] = engine::Ref<Text>(times);
            menu.textNormalIdles[static_cast<size_t>(i)] = engine::Ref<Text>(idle);
            menu.textNormalPrestige[static_cast<size_t>(i)] = engine::Ref<Text>(count);
        }
    });
}
