#include "game/cardgame/progression/EntryTemplates.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/BoosterButtonTemplate.h"
#include "game/cardgame/progression/BoosterItem.h"
#include "game/cardgame/progression/UIBoosterStore.h"
#include "game/cardgame/progression/UIOutOfTools.h"
#include "game/cardgame/progression/UIPlay.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::Text;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kButton{280, 96};
constexpr int kTextPlay = 16;
constexpr int kTextStore = 62;

// Calls a panel's handler while the panel lives.
template <class T, class... A>
std::function<void()> On(T& panel, void (T::*handler)(A...), A... args) {
    return [ref = Ref<T>(&panel), handler, args...] {
        if (T* p = ref.Get()) (p->*handler)(args...);
    };
}

const char* InLevelIcon(BoosterType type) {
    switch (type) {
    case BoosterType::Wild: return "icon_booster_wild";
    case BoosterType::Fireworks: return "icon_booster_fireworks";
    default: return "icon_booster_undo";
    }
}

// A pre-level booster button of the play panel.
void PlayBooster(UIPlay& panel, GameObject* body, BoosterType type, float x) {
    const Vec2 size{140, 140};
    GameObject* root = UiBuilder::Box(std::string("Booster").append(BoosterTypeName(type)), body, {x, 20}, size);
    root->SetActive(false); // wired before its first refresh
    auto* item = root->AddComponent<BoosterItem>();
    item->type = type;
    BoosterButtonTemplate::AddParts(root, *item, size);
    engine::Image* tip = UiBuilder::Sprite("icon_booster_badge", root, {52, -40}, {36, 36}, "Tips");
    tip->SetRaycastTarget(false);
    tip->gameObject()->SetActive(false);
    item->objTips = tip->gameObject()->ref();
    root->SetActive(true);
    panel.boosterItems.push_back(Ref<BoosterItem>(item));
}

void PlayPanel(UIPlay& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 560});
    panel.textTitle = Ref<Text>(PanelTemplate::Title(body));
    PanelTemplate::CloseButton(body, panel);
    const BoosterType boosters[] = {BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker};
    for (int i = 0; i < 3; ++i) PlayBooster(panel, body, boosters[i], static_cast<float>(i - 1) * 170);
    engine::Button* play =
        PanelTemplate::Button(body, "button_primary", "", {0, -170}, kButton, On(panel, &UIPlay::OnButtonPlayTaped));
    PanelTemplate::CardText(play->gameObject()->GetComponentInChildren<Text>(), kTextPlay);
    panel.bottonPlay = play->gameObject()->ref();
    engine::Button* retry =
        PanelTemplate::Button(body, "button_secondary", "", {0, -170}, kButton, On(panel, &UIPlay::OnButtonRetryTaped));
    Text* caption = retry->gameObject()->GetComponentInChildren<Text>();
    PanelTemplate::CardText(caption, kTextPlay);
    caption->transform().SetLocalPosition({30, 0, 0});
    UiBuilder::Sprite("icon_video", retry->gameObject(), {-90, 0}, {64, 64}, "Video")->SetRaycastTarget(false);
    retry->gameObject()->SetActive(false);
    panel.bottonRetry = retry->gameObject()->ref();
}

// One offer row: the booster, the pack, and a buy button with the price in gems.
void StoreRow(UIBoosterStore& panel, GameObject* body, int i) {
    const float y = 250 - static_cast<float>(i) * 118;
    GameObject* row = UiBuilder::Sliced("panel_inset", body, {0, y}, {560, 104}, "Offer" + std::to_string(i))->gameObject();
    UiBuilder::Sprite(InLevelIcon(UIBoosterStore::OfferBooster(i)), row, {-220, 0}, {84, 84}, "Icon")
        ->SetRaycastTarget(false);
    panel.textDescriptions[i] = Ref<Text>(PanelTemplate::Line(row, "", {-50, 0}, {240, 70}, Text::kBodySize));
    engine::Button* buy =
        PanelTemplate::Button(row, "button_primary", "", {170, 0}, {200, 84}, On(panel, &UIBoosterStore::OnButtonBuyTaped, i));
    UiBuilder::Sprite("icon_gem", buy->gameObject(), {-62, 0}, {48, 48}, "Gem")->SetRaycastTarget(false);
    Text* price = UiBuilder::Outlined(UiBuilder::Label(buy->gameObject(), "", {22, 0}, {120, 60}, Text::kButtonSize,
                                                       PaletteRole::TextOnButton));
    price->SetRaycastTarget(false);
    panel.textPrices[i] = Ref<Text>(price);
}

void BoosterStore(UIBoosterStore& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {640, 900});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextStore);
    PanelTemplate::CloseButton(body, panel);
    for (int i = 0; i < UIBoosterStore::kOfferCount; ++i) StoreRow(panel, body, i);
}

// The tool that ran out, large, over the Play button that leads to more.
void OutOfTools(UIOutOfTools& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 560});
    panel.textTitle = Ref<Text>(PanelTemplate::Title(body));
    PanelTemplate::CloseButton(body, panel);
    const char* icons[UIOutOfTools::kTools] = {"icon_gem_blue", "icon_tool", "icon_tool", "icon_tool"};
    for (int i = 0; i < UIOutOfTools::kTools; ++i) {
        engine::Image* icon = UiBuilder::Sprite(icons[i], body, {0, 40}, {200, 200}, "Content" + std::to_string(i));
        icon->SetRaycastTarget(false);
        panel.contents[i] = icon->gameObject()->ref();
    }
    engine::Button* play =
        PanelTemplate::Button(body, "button_primary", "", {0, -170}, kButton, On(panel, &UIOutOfTools::OnButtonPlayTaped));
    PanelTemplate::CardText(play->gameObject()->GetComponentInChildren<Text>(), kTextPlay);
}

} // namespace

void EntryTemplates::Register() {
    PanelTemplate::Register<UIOutOfTools>(UIPanelType::UIOutOfTools, OutOfTools);
    PanelTemplate::Register<UIPlay>(UIPanelType::UIPlay, PlayPanel);
    PanelTemplate::Register<UIBoosterStore>(UIPanelType::UIBoosterStore, BoosterStore);
}
