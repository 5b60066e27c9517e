/*
 * Builds the panel shown after a free-gems video: a gem icon, the amount and an OK button that
 * closes it. The amount is only text; no gems are added here.
 */
#include "game/shop/UIVideoBonus.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/shop/ShopParts.h"

namespace {
constexpr int kTitleText = 224, kOkText = 15;
}

void UIVideoBonus::Register() {
    PanelTemplate::Register<UIVideoBonus>(UIPanelType::UIVideoBonus, [](UIVideoBonus& panel) {
        engine::GameObject* body = PanelTemplate::Body(panel, "panel", {520, 440});
        PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
        engine::UiBuilder::Sprite("icon_gem", body, {-50, 40}, {120, 120}, "Icon")->SetRaycastTarget(false);
        ShopParts::Caption(body, "+" + std::to_string(kShownGems), {80, 40}, {160, 80}, engine::Text::kTitleSize);
        engine::Ref<UIVideoBonus> owner(&panel);
        // Created with an empty label, which CardText fills from the text id below. The callback
        // checks its Ref, so a tap without a live panel does nothing.
        engine::Button* ok = PanelTemplate::Button(body, "button_primary", "", {0, -130}, {240, 90}, [owner] {
            if (UIVideoBonus* p = owner.Get()) p->OnCloseButtonTaped();
        });
        PanelTemplate::CardText(ok->GetComponentInChildren<engine::Text>(), kOkText);
    });
}
