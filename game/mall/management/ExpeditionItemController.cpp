/*
 * Shows a copy of one project and keeps its countdown current. SetExpeditionItem stores the copy,
 * and RefreshContent draws the title, buttons, time, bar, reward icons and colour from it. While
 * the project runs, Update changes just the time and the bar, then asks for one full refresh when
 * it ends. A widget whose reference is empty is skipped.
 */
#include "game/mall/management/ExpeditionItemController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguage.h"
#include "game/app/Utility.h"

namespace {

constexpr int kTitleTexts = 252;  // 252 common, 253 rare, 254 epic
constexpr int kDoneText = 2;
constexpr std::array<engine::Color, 3> kTopColors = {engine::Color{1, 1, 1, 1}, engine::Color{71 / 255.0f, 177 / 255.0f, 1, 1},
                                                     engine::Color{1, 71 / 255.0f, 201 / 255.0f, 1}};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
void SetBar(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

} // namespace

void ExpeditionItemController::SetExpeditionItem(const ExpeditionItem& item) {
    m_item = item;
    RefreshContent();
}

void ExpeditionItemController::RefreshContent() {
    if (!m_item) return;
    // The type picks both a text id and an entry of the three-colour table, so it is clamped
    // before use.
    const int type = std::clamp(m_item->type, 0, 2);
    SetText(textTitle, MultiLanguage::GetLanguageStringById(kTitleTexts + type));
    // The value drives the whole layout: negative shows the start button, positive shows the
    // collect button disabled, and exactly 0 enables it.
    const float left = m_item->GetLeftTime();
    engine::GameObject* start = buttonStart.Get();
    engine::Button* collect = buttonCollect.Get();
    if (start) start->SetActive(left < 0);
    if (collect) {
        collect->gameObject()->SetActive(left >= 0);
        collect->SetInteractable(left == 0);
    }
    if (left == 0) {
        SetText(textTime, MultiLanguage::GetLanguageStringById(kDoneText));
        SetBar(slider, 1);
    } else if (left < 0) {
        SetText(textTime, Utility::GetTimeSting(m_item->time));
        SetBar(slider, 0);
    } else {
        SetText(textTime, Utility::GetTimeSting(left));
        // The bar shows the share still left, so 900 of 3600 seconds gives 0.25. It empties while
        // the project runs and is set full once done.
        SetBar(slider, m_item->time > 0 ? left / m_item->time : 0);
    }
    for (int i = 0; i < kExpeditionRewardTypeCount; ++i) {
        engine::GameObject* icon = rewardIcons[static_cast<size_t>(i)].Get();
        if (!icon) continue;
        const auto& list = m_item->rewardItemList;
        icon->SetActive(std::find(list.begin(), list.end(), static_cast<ExpeditionRewardType>(i)) != list.end());
    }
    if (engine::Image* top = imageTop.Get()) top->SetColor(kTopColors[static_cast<size_t>(type)]);
}

void ExpeditionItemController::Update() {
    if (!m_item || m_item->ticksStart <= 0) return;
    const float left = m_item->GetLeftTime();
    if (left > 0) {
        SetText(textTime, Utility::GetTimeSting(left));
        SetBar(slider, m_item->time > 0 ? left / m_item->time : 0);
        return;
    }
    const engine::Button* collect = buttonCollect.Get();
    // A disabled collect button means the finished state has not been drawn yet. Without this test
    // the full refresh would run again every frame.
    if (left == 0 && collect && !collect->interactable()) RefreshContent();
}
