/*
 * Builds the rating panel and handles its two answers. Both report to ItemRateModel and close the
 * panel; the three-to-five answer also sends the host the message for its rating page in between.
 * Once the close animation has ended, the pop-up queue is checked again, provided the home view is
 * showing.
 */
#include "game/shop/UIRateUs.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/PanelTemplate.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/ViewMapController.h"
#include "game/shop/ItemRateModel.h"

namespace {

constexpr int kTitleText = 9, kQuestionText = 11;
constexpr engine::Vec2 kAnswerButton{240, 150};

// An answer button: its star count over a row of stars.
void AnswerButton(engine::GameObject* body, const std::string& label, int stars, float x, const std::string& sprite,
                  std::function<void()> onTap) {
    engine::Button* button = PanelTemplate::Button(body, sprite, label, {x, -110}, kAnswerButton, std::move(onTap));
    button->gameObject()->SetName("Button" + label);
    // The label moves up by 30 because the star row sits at -30 on the same button.
    if (auto* text = button->GetComponentInChildren<engine::Text>()) text->transform().SetLocalPosition({0, 30, 0});
    // Centres the row on the button: five stars start at -40 * 4 / 2 = -80 and end at 80, two
    // stand at -20 and 20.
    const float step = 40, first = -step * static_cast<float>(stars - 1) / 2;
    for (int i = 0; i < stars; ++i)
        engine::UiBuilder::Sprite("icon_star", button->gameObject(), {first + step * static_cast<float>(i), -30}, {38, 38})
            ->SetRaycastTarget(false);
}

} // namespace

void UIRateUs::OnButton12Taped() {
    UISound::ButtonTaped();
    ItemRateModel::BadTaped();
    OnCloseButtonTaped();
}

void UIRateUs::OnButton35Taedp() {
    UISound::ButtonTaped();
    ItemRateModel::GoodTaped();
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_GOTO_RATE);
    OnCloseButtonTaped();
}

// Opened from the mall or over a level, the queue would put home panels over that screen.
bool UIRateUs::HomeViewShows() {
    // Without a views manager, or with a switch to another view still pending, the answer is no,
    // so the queue stays where it is.
    const BottomViewsManager* views = BottomViewsManager::Instance();
    return views && views->currentType == BottomViewType::ViewIdleLumvo && !views->HasPendingSwitch();
}

void UIRateUs::OnCloseAnimationFinshied() {
    // The base class finishes its own close handling before the queue may bring up another panel.
    UIBasePanel::OnCloseAnimationFinshied();
    if (HomeViewShows()) ViewMapController::CheckPopUp();
}

void UIRateUs::Register() {
    PanelTemplate::Register<UIRateUs>(UIPanelType::UIRateUs, [](UIRateUs& panel) {
        engine::GameObject* body = PanelTemplate::Body(panel, "panel", {600, 500});
        PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, panel);
        PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, 90}, {520, 100}, engine::Text::kBodySize), kQuestionText);
        // The callbacks hold the panel through a Ref and test it on each tap, so a tap that finds
        // the panel gone does nothing.
        engine::Ref<UIRateUs> owner(&panel);
        AnswerButton(body, "1-2", 2, -135, "button_secondary", [owner] {
            if (UIRateUs* p = owner.Get()) p->OnButton12Taped();
        });
        AnswerButton(body, "3-5", 5, 135, "button_primary", [owner] {
            if (UIRateUs* p = owner.Get()) p->OnButton35Taedp();
        });
    });
}
