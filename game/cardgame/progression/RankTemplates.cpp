/*
 * Builds the widget trees of the rank-up, avatar and name panels and stores handles to their parts
 * in the panel components. Register ties each builder to its panel type. The builders only lay out
 * and wire: the texts and pictures they set are starting values, and taps are passed on to the
 * panel's own methods. Listeners written here hold a Ref to the panel and look it up at the time
 * of the tap, so a panel that is gone is skipped.
 */
#include "game/cardgame/progression/RankTemplates.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/BoundButton.h"
#include "game/cardgame/progression/UIAvatar.h"
#include "game/cardgame/progression/UILevelUP.h"
#include "game/cardgame/progression/UINameInput.h"
#include "game/cardgame/progression/UserLevel.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kButton{280, 96};
constexpr int kAvatars = 10;
// Both counts fit the four-column grid that Item lays out: ten avatars fill rows of 4, 4 and 2,
// six frames fill rows of 4 and 2.
constexpr int kFrames = 6;
constexpr Vec2 kItem{110, 110};

void LevelUpPanel(UILevelUP& panel) {
    // Tall enough that the claim button keeps a gap from the rewards above it and the border below.
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 700});
    PanelTemplate::Title(body, "Rank up!");
    engine::Image* frame = UiBuilder::Sprite("circle", body, {0, 120}, {180, 180}, "imageFrame");
    // A child of the frame, so it is centred on the frame and moves with it; at 150 against 180 it
    // leaves 15 units of frame visible all round.
    engine::Image* avatar = UiBuilder::Sprite("icon_avatar", frame->gameObject(), {0, 0}, {150, 150}, "imageAvatar");
    panel.imageFrame = Ref<engine::Image>(frame);
    panel.imageAvatar = Ref<engine::Image>(avatar);
    Text* level = PanelTemplate::Line(body, "1", {0, -10}, {200, 70}, Text::kTitleSize);
    panel.textLevel = Ref<Text>(level);
    UiBuilder::Sliced("bar_back", body, {0, -70}, {360, 30});
    // Has the place and size of bar_back, so the uncovered part of the back shows what is still to
    // go. The horizontal fill method lets the progress be set as an amount, without resizing the
    // image.
    engine::Image* fill = UiBuilder::Sliced("bar_fill_gold", body, {0, -70}, {360, 30}, "imageFill");
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    panel.imageFill = Ref<engine::Image>(fill);
    GameObject* badge = UiBuilder::Sprite("icon_star", body, {150, 190}, {90, 90}, "objNewFrame")->gameObject();
    panel.objNewFrame = Ref<GameObject>(badge);
    panel.textNextNewFrameLevel = Ref<Text>(PanelTemplate::Line(body, "", {0, -120}, {480, 50}, Text::kSmallSize));
    // The reward row is fixed content: no handle to it is given to the panel, so the amount of 20
    // shown here has to be changed together with what the claim pays.
    GameObject* rewards = UiBuilder::Box("rewards", body, {0, -175}, {300, 60});
    UiBuilder::Sprite("icon_heart", rewards, {-90, 0}, {56, 56});
    UiBuilder::Sprite("icon_gem_blue", rewards, {30, 0}, {56, 56});
    PanelTemplate::Line(rewards, "20", {100, 0}, {80, 50}, Text::kBodySize);
    // The button spans -222 to -318. The reward box ends at -205 and the body at -350, which
    // leaves gaps of 17 and 32 units; check both when moving either part.
    BoundButton::Make(panel, body, "button_primary", "Claim", {0, -270}, kButton,
                      [](UILevelUP& p) { p.OnButtonClaimTaped(); });
}

// One item of a grid: its picture, its button and its selection ring.
template <class F>
void Item(UIAvatar& panel, GameObject* content, int i, const std::string& sprite, F tapped,
          std::vector<Ref<engine::Image>>& images, std::vector<Ref<engine::Button>>& buttons,
          std::vector<Ref<GameObject>>& selects, std::vector<Ref<GameObject>>& locks) {
    // Four columns 120 apart and rows 130 apart, counted from the top left. Item 5 is column 1 of
    // row 1 and stands at (-60, 20). The integer division i / 4 must happen before the cast, or
    // the rows would slope.
    const Vec2 pos{-180.0f + 120.0f * static_cast<float>(i % 4), 150.0f - 130.0f * static_cast<float>(i / 4)};
    // Made before the picture and 16 units larger, so that 8 units of it show as a ring around the
    // picture.
    engine::Image* select = UiBuilder::Sprite("circle", content, pos, {126, 126}, "select" + std::to_string(i));
    select->SetColor(engine::Color::Hex(0x4CD964));
    engine::Image* image = UiBuilder::Sprite(sprite, content, pos, kItem, "item" + std::to_string(i));
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    Ref<UIAvatar> ref(&panel);
    // Captures the index by value, because the loop variable in the caller is gone by the time of
    // a tap.
    button->onClick.Add(button, [ref, tapped, i] {
        if (UIAvatar* p = ref.Get()) (p->*tapped)(i);
    });
    engine::Image* lock = UiBuilder::Sprite("icon_lock", image->gameObject(), {30, -30}, {50, 50}, "lock");
    // The lock lies over the picture that carries the button; without this it would catch taps
    // meant for the item.
    lock->SetRaycastTarget(false);
    // The four lists grow together, one entry per call, so index i names the same item in all of
    // them and matches the index passed to the tap handler, provided they start empty.
    locks.emplace_back(lock->gameObject());
    images.emplace_back(image);
    buttons.emplace_back(button);
    selects.emplace_back(select->gameObject());
}

void AvatarPanel(UIAvatar& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 820});
    PanelTemplate::Title(body, "Avatar");
    PanelTemplate::CloseButton(body, panel);
    // Makes one tab as a grey button with a coloured copy on top. Entry 0 of taps is the button
    // itself and entry 1 the selected look, which is a child of entry 0 and so disappears with it
    // if that is hidden.
    auto tab = [&](const char* label, float x, void (UIAvatar::*fn)(), std::array<Ref<GameObject>, 2>& taps) {
        engine::Button* b = PanelTemplate::Button(body, "button_grey", label, {x, 290}, {220, 80}, [ref = Ref<UIAvatar>(&panel), fn] {
            if (UIAvatar* p = ref.Get()) (p->*fn)();
        });
        taps[0] = Ref<GameObject>(b->gameObject());
        engine::Image* on = UiBuilder::Sliced("button_primary", b->gameObject(), {0, 0}, {220, 80}, "selected");
        // The selected look covers the whole button, so taps have to pass through it. It also
        // hides the button's label, which is why the label is written again on top.
        on->SetRaycastTarget(false);
        PanelTemplate::Line(on->gameObject(), label, {0, 0}, {200, 60}, Text::kButtonSize);
        taps[1] = Ref<GameObject>(on->gameObject());
    };
    tab("Avatars", -120, &UIAvatar::OnButtonAvatarTaped, panel.objAvatarTaps);
    tab("Frames", 120, &UIAvatar::OnButtonFrameTaped, panel.objFrameTaps);
    // Both grids fill the same rectangle and would overlap if shown together, so each has its own
    // box that can be switched as a whole.
    GameObject* avatars = UiBuilder::Box("objAvatarContent", body, {0, -40}, {560, 520});
    GameObject* frames = UiBuilder::Box("objFrameContent", body, {0, -40}, {560, 520});
    panel.objAvatarContent = Ref<GameObject>(avatars);
    panel.objFrameContent = Ref<GameObject>(frames);
    for (int i = 0; i < kAvatars; ++i)
        Item(panel, avatars, i, "icon_avatar", &UIAvatar::OnButtonAvatarItemTaped, panel.imageAvatarItems,
             panel.buttonAvatarItems, panel.objAvatarItemSelects, panel.objAvatarItemLocks);
    for (int i = 0; i < kFrames; ++i)
        Item(panel, frames, i, "circle", &UIAvatar::OnButtonFrameItemTaped, panel.imageFrameItems,
             panel.buttonFrameItems, panel.objFrameItemSelects, panel.objFrameItemLocks);
    BoundButton::Make(panel, body, "button_primary", "Use", {0, -340}, kButton, [](UIAvatar& p) { p.OnButtonUseTaped(); });
}

void NameInputPanel(UINameInput& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 440});
    PanelTemplate::Title(body, "Your name");
    GameObject* box = UiBuilder::Sliced("panel_inset", body, {0, 30}, {460, 90}, "inputBox")->gameObject();
    GameObject* field = UiBuilder::Box("inputField", box, {0, 0}, {440, 80});
    auto* input = field->AddComponent<engine::InputField>();
    // The field has no text of its own: typed characters appear in this line, so it must be set
    // for the input to be visible.
    input->SetTextComponent(PanelTemplate::Line(field, "", {0, 0}, {440, 70}, Text::kBodySize));
    panel.inputField = Ref<engine::InputField>(input);
    Ref<UINameInput> ref(&panel);
    // The edited text passed by the event is ignored; OnInputEnd takes no argument and has the
    // field's handle to read from.
    input->onEndEdit.Add(input, [ref](const std::string&) {
        if (UINameInput* p = ref.Get()) p->OnInputEnd();
    });
    BoundButton::Make(panel, body, "button_primary", "OK", {0, -130}, kButton, [](UINameInput& p) { p.OnButtonOkTaped(); });
}

} // namespace

void RankTemplates::Register() {
    PanelTemplate::Register<UILevelUP>(UIPanelType::UILevelUp, LevelUpPanel);
    PanelTemplate::Register<UIAvatar>(UIPanelType::UIAvatar, AvatarPanel);
    PanelTemplate::Register<UINameInput>(UIPanelType::UINameInput, NameInputPanel);
}
