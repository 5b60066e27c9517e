#include "game/cardgame/progression/ProgressionTemplates.h"

#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/LivesTemplates.h"
#include "game/cardgame/progression/EntryTemplates.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UILevelCompleted.h"
#include "game/cardgame/progression/UIPassedFirst.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kPanel{560, 520};
constexpr Vec2 kButton{280, 96};

// Title, three stars and the panel's Next.
template <class T>
void ResultPanel(T& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kPanel);
    panel.result.textTitle = engine::Ref<engine::Text>(PanelTemplate::Title(body));
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 130;
        auto* star = engine::UiBuilder::Sprite("icon_star_off", body, {x, i == 1 ? 40.0f : 10.0f}, {110, 110});
        star->SetRaycastTarget(false);
        panel.result.stars[i] = engine::Ref<engine::Image>(star);
    }
    engine::Ref<T> ref(&panel);
    PanelTemplate::Button(body, "button_primary", "Next", {0, -150}, kButton, [ref] {
        if (auto* p = ref.Get()) p->OnButtonNextTaped();
    });
}

} // namespace

void ProgressionTemplates::Register() {
    LivesTemplates::Register();
    EntryTemplates::Register();
    PanelTemplate::Register<UIPassedFirst>(UIPanelType::UIPassedFirst, ResultPanel<UIPassedFirst>);
    PanelTemplate::Register<UILevelCompleted>(UIPanelType::UILevelCompleted, ResultPanel<UILevelCompleted>);
    PanelTemplate::Register<UIGameEnd>(UIPanelType::UIGameEnd, ResultPanel<UIGameEnd>);
}
