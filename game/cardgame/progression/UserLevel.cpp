/*
 * Draws the rank widget from UserLevelModel and redraws it on the model's events while the widget
 * is enabled. Build assembles the parts and stores references to them, OnEnable subscribes and
 * OnDisable unsubscribes, and RefreshContent copies the model's state into whichever parts exist.
 * Level gains go to UILevelUP's queue rather than being drawn here.
 */
#include "game/cardgame/progression/UserLevel.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/cardgame/progression/UILevelUP.h"
#include "game/cardgame/progression/UserLevelModel.h"

using engine::Color;

const std::vector<Color> UserLevel::avatarColors{
    Color::Hex(0xF5A623), Color::Hex(0x5AC8FA), Color::Hex(0x4CD964), Color::Hex(0xFF4FA3), Color::Hex(0xAF52DE),
    Color::Hex(0xFF9500), Color::Hex(0x34C759), Color::Hex(0x3DA5FF), Color::Hex(0xFF3B30), Color::Hex(0xFFCC00),
};
const std::vector<Color> UserLevel::frameColors{
    Color::Hex(0x8A4B12), Color::Hex(0xC0C0C0), Color::Hex(0xFFCC00), Color::Hex(0x3DA5FF),
    Color::Hex(0xFF4FA3), Color::Hex(0xAF52DE),
};

namespace {
constexpr float kFillSeconds = 0.1f;

template <class T>
Color Wrapped(const std::vector<T>& list, int index) {
    // C++ % keeps the dividend's sign, so n is added and the remainder taken again. With ten
    // colours, 23 gives 3, and -3 gives -3, then 7. The list must not be empty, as n is the
    // divisor.
    const int n = static_cast<int>(list.size());
    return list[((index % n) + n) % n];
}
} // namespace

Color UserLevel::AvatarColor(int index) { return Wrapped(avatarColors, index); }
Color UserLevel::FrameColor(int index) { return Wrapped(frameColors, index); }

void UserLevel::OnEnable() {
    UserLevelModel& model = UserLevelModel::Instance();
    // Changes made while the widget was disabled were not heard, so the current state is drawn
    // once before listening starts.
    RefreshContent();
    expToken = model.acionExpChanged.Add(this, [this] { RefreshContent(); });
    lookToken = model.actionAvatarFrameChanged.Add(this, [this] { RefreshContent(); });
    levelToken = model.acionLevelChanged.Add(this, [this] { LevelChanged(); });
    // Rank-ups left unclaimed when the finish view last went are shown at the next level end.
    const BottomViewsManager* views = BottomViewsManager::Instance();
    if (views && views->currentType == BottomViewType::ViewFinish) UILevelUP::QueueRankUps();
}

// Each token from OnEnable is given back here; without that, enabling the widget again would add a
// second set of handlers.
void UserLevel::OnDisable() {
    UserLevelModel& model = UserLevelModel::Instance();
    model.acionExpChanged.Remove(expToken);
    model.actionAvatarFrameChanged.Remove(lookToken);
    model.acionLevelChanged.Remove(levelToken);
}

void UserLevel::RefreshContent() {
    const UserLevelModel& model = UserLevelModel::Instance();
    if (auto* avatar = imageAvatar.Get()) avatar->SetColor(AvatarColor(model.AvatarIndex()));
    if (auto* frame = imageFrame.Get()) frame->SetColor(FrameColor(model.FrameIndex()));
    // The bar glides to the new fraction over a tenth of a second. After a rank-up the fraction
    // can be lower than before, and the bar then runs backwards.
    if (auto* fill = imageFill.Get()) engine::UITweens::DOFillAmount(*fill, model.per, kFillSeconds);
    // Stored levels count from 0, so stored level 0 reads as rank 1 and 99 as rank 100.
    if (auto* level = textLevel.Get()) level->SetText(std::to_string(model.level + 1));
    if (auto* name = textName.Get()) name->SetText(model.Name());
}

// Leaves the parts alone: AddExp raises its experience event after the last level event, and that
// refresh draws the new rank.
void UserLevel::LevelChanged() { UILevelUP::QueueRankUps(); }

void UserLevel::OnButtonTaped() {
    UISound::ButtonTaped();
    UIManager::Instance().OpenPanel(UIPanelType::UILevelRank);
}

UserLevel* UserLevel::Build(engine::GameObject* parent, bool withName) {
    using engine::UiBuilder;
    auto* widget = parent->AddComponent<UserLevel>();
    engine::Image* frame = UiBuilder::Sprite("circle", parent, {-60, 0}, {104, 104}, "imageFrame");
    engine::Image* avatar = UiBuilder::Sprite("icon_avatar", frame->gameObject(), {0, 0}, {84, 84}, "imageAvatar");
    // Lets taps on the picture reach the frame beneath it, which carries the button.
    avatar->SetRaycastTarget(false);
    auto* button = frame->gameObject()->AddComponent<engine::Button>();
    // The handler keeps a Ref instead of the raw pointer, so a tap that comes after the widget is
    // gone finds null and does nothing.
    engine::Ref<UserLevel> ref(widget);
    button->onClick.Add(button, [ref] {
        if (auto* w = ref.Get()) w->OnButtonTaped();
    });
    UiBuilder::Sliced("bar_back", parent, {50, -20}, {120, 24});
    engine::Image* fill = UiBuilder::Sliced("bar_fill_gold", parent, {50, -20}, {120, 24}, "imageFill");
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The fill lies exactly over the back bar and starts empty; the first refresh that finds it
    // set brings it to the model's progress.
    fill->SetFillAmount(0);
    engine::Text* level = PanelTemplate::Line(parent, "1", {50, 20}, {120, 44}, engine::Text::kButtonSize);
    // Until these are set, a refresh finds empty references and skips the parts.
    widget->imageFrame = engine::Ref<engine::Image>(frame);
    widget->imageAvatar = engine::Ref<engine::Image>(avatar);
    widget->imageFill = engine::Ref<engine::Image>(fill);
    widget->textLevel = engine::Ref<engine::Text>(level);
    if (withName) widget->textName = engine::Ref<engine::Text>(PanelTemplate::Line(parent, "", {50, 60}, {200, 40}, engine::Text::kSmallSize));
    return widget;
}
