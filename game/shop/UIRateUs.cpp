#include "game/shop/UIRateUs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/app/SystemPorting.h"
#include "game/app/UISound.h"
#include "game/app/ViewMapController.h"

namespace {
constexpr int kTitleText = 9, kRateText = 106;
}

void UIRateUs::OnButtonRateTaped() {
    UISound::ButtonTaped();
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_GOTO_RATE);
    Close();
}

void UIRateUs::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    ViewMapController::CheckPopUp();
}

void UIRateUs::Register() {
    PanelTemplate::Register<UIRateUs>(UIPanelType::UIRateUs, [](UIRateUs& panel) {
        engine::GameObject* body = PanelTemplate::Body(panel, "panel", {560, 460});
        PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, panel);
        for (int i = 0; i < 5; ++i)
            engine::UiBuilder::Sprite("icon_star", body, {-160.0f + 80.0f * static_cast<float>(i), 40}, {72, 72});
        engine::Ref<UIRateUs> owner(&panel);
        engine::Button* rate = PanelTemplate::Button(body, "button_primary", "", {0, -120}, {280, 96}, [owner] {
            if (UIRateUs* p = owner.Get()) p->OnButtonRateTaped();
        });
        PanelTemplate::CardText(rate->GetComponentInChildren<engine::Text>(), kRateText);
    });
}
