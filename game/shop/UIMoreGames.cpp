#include "game/shop/UIMoreGames.h"

#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"

namespace {
constexpr int kTitleText = 2;
}

void UIMoreGames::Register() {
    PanelTemplate::Register<UIMoreGames>(UIPanelType::UIMoreGames, [](UIMoreGames& panel) {
        engine::GameObject* body = PanelTemplate::Body(panel, "panel", {600, 800});
        PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, panel);
        engine::UiBuilder::Sliced("panel_inset", body, {0, -40}, {540, 620}, "list");
    });
}
