/*
 * Runs the calendar panel and builds its template. OnEnter copies the day index and the wait time
 * out of MallCalendarModel, and RefreshContent draws from these copies, so a redraw alone brings
 * in no newer values. A collect tap goes back to the model, where Claim decides whether a reward
 * is due; the tapped day's cell is then changed directly and the reward shown. Register creates
 * the cells and stores the references that the other methods write to.
 */
#include "game/mall/management/UIDailyLogin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/AudioManager.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/app/UISuccessful.h"
#include "game/app/ViewShow.h"

using engine::GameObject;
using engine::Text;
using D = MallCalendarModel::DailyRewardType;

namespace {

constexpr int kTitleText = 264, kDayText = 263, kRewardTitleText = 266, kCollectText = 46;
constexpr engine::Vec2 kBodySize{700, 1160};
constexpr engine::Vec2 kCellSize{124, 150};

} // namespace

void UIDailyLogin::ShowSuccessfull(DailyRewardType reward) {
    MallCalendarModel::Grant(reward);
    ShowReward(reward);
}

// Displays without granting, for a reward that Claim has already handed over; going through
// ShowSuccessfull there would grant it a second time.
void UIDailyLogin::ShowReward(DailyRewardType reward) {
    UISuccessful::Show(MultiLanguage::GetLanguageStringById(kRewardTitleText), MallCalendarModel::ContentText(reward),
                       MallCalendarModel::Icon(reward));
}

void UIDailyLogin::OnEnter() {
    UIBasePanel::OnEnter();
    // Both copies must be in place before RefreshContent, which reads them and not the model.
    curIndex = MallCalendarModel::CurrentIndex();
    time = MallCalendarModel::WaitSeconds();
    RefreshContent();
}

void UIDailyLogin::RefreshContent() {
    const bool claimable = MallCalendarModel::CanClaim(time);
    for (int i = 0; i < kDays; ++i) {
        const size_t d = static_cast<size_t>(i);
        if (Text* t = textDay[d].Get()) t->SetText(MultiLanguage::GetLanguageStringById(kDayText) + " " + std::to_string(i + 1));
        // With curIndex 3, cells 0 to 2 are grey and ticked, cell 3, labelled with number 4, is
        // lit if a claim is possible, and the later ones stay plain.
        ViewShow::Set(dayLightYello[d], claimable && i == curIndex);
        ViewShow::Set(bottomYelloy[d], claimable && i == curIndex);
        ViewShow::Set(dayGray[d], i < curIndex);
        ViewShow::Set(dayOk[d], i < curIndex);
    }
    if (engine::Button* b = buttonCollect.Get()) b->SetInteractable(claimable);
}

void UIDailyLogin::OnButtonCollectTaped() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    time = MallCalendarModel::WaitSeconds();
    // Read before Claim, because the index can move on with it and the cell to mark is the one
    // just paid.
    const int day = MallCalendarModel::CurrentIndex();
    const std::optional<DailyRewardType> paid = MallCalendarModel::Claim();
    // An empty result means nothing was paid, so the cells and the button stay as they are.
    if (!paid) return;
    if (engine::Button* b = buttonCollect.Get()) b->SetInteractable(false);
    const size_t d = static_cast<size_t>(day);
    // Gives the cell the look RefreshContent gives a past day. RefreshContent itself would not do
    // here, as time still holds the wait read before the claim.
    ViewShow::Set(dayLightYello[d], false);
    ViewShow::Set(bottomYelloy[d], false);
    ViewShow::Set(dayGray[d], true);
    ViewShow::Set(dayOk[d], true);
    ShowReward(*paid);
    curIndex = MallCalendarModel::CurrentIndex();
}

// --- template ----------------------------------------------------------------------------------

namespace {

using Ui = engine::UiBuilder;

// Types without a case of their own, the boosts among them, fall through to the boost icon, so a
// new kind of reward needs a case here.
const char* RewardSprite(D r) {
    switch (r) {
    case D::Coins20:
    case D::Coins45:
    case D::Coins70: return "icon_coin";
    case D::BoxRare:
    case D::BoxEpic:
    case D::BoxLegendary: return "icon_chest";
    case D::GearGreen:
    case D::GearBlue: return "icon_gear";
    default: return "icon_boost";
    }
}

// The figures are written out by hand, apart from the model's Grant, so a change to a reward's
// size has to be repeated here. The boxes take the default of 1.
std::string RewardNumber(D r) {
    switch (r) {
    case D::Coins20: return "20";
    case D::Coins45: return "45";
    case D::Coins70: return "70";
    case D::Boost2x1h: return "2x 1h";
    case D::Boost5x1h: return "5x 1h";
    case D::Booost10x10m: return "10x 10m";
    case D::GearGreen:
    case D::GearBlue: return "5";
    default: return "1";
    }
}

GameObject* Overlay(GameObject* cell, const std::string& sprite, const std::string& name, engine::Color tint) {
    engine::Image* image = Ui::Sliced(sprite, cell, {0, 0}, kCellSize, name);
    image->SetColor(tint);
    // The overlay covers the whole cell and must not catch taps.
    image->SetRaycastTarget(false);
    return image->gameObject();
}

} // namespace

void UIDailyLogin::Register() {
    PanelTemplate::Register<UIDailyLogin>(UIPanelType::UIDailyLogin, [](UIDailyLogin& panel) {
        GameObject* body = PanelTemplate::Body(panel, "panel", kBodySize);
        PanelTemplate::MallText(PanelTemplate::Title(body), kTitleText);
        PanelTemplate::CloseButton(body, panel);
        const float top = kBodySize.y / 2 - 160;
        for (int i = 0; i < kDays; ++i) {
            const size_t d = static_cast<size_t>(i);
            const D reward = MallCalendarModel::kRewards[d];
            // Five cells to a row, centred on column 2. Cell 7 is column 2, row 1, so x is 0 and y
            // is 420 - 158 = 262. The sixth row lies at 420 - 5 × 158 = -370 with its lower edge
            // at -445, just above the collect button's top edge at -450; larger cells or more rows
            // would run into it.
            const engine::Vec2 pos{(static_cast<float>(i % 5) - 2) * (kCellSize.x + 8), top - static_cast<float>(i / 5) * (kCellSize.y + 8)};
            GameObject* cell = Ui::Sliced("panel_inset", body, pos, kCellSize, "Day" + std::to_string(i + 1))->gameObject();
            panel.bottomYelloy[d] = engine::Ref<GameObject>(Overlay(cell, "hud_pill", "BottomYellow", {1, 0.8f, 0, 0.6f}));
            Text* day = PanelTemplate::Line(cell, "", {0, kCellSize.y / 2 - 20}, {kCellSize.x - 8, 30}, Text::kSmallSize);
            day->gameObject()->SetName("textDay");
            panel.textDay[d] = engine::Ref<Text>(day);
            engine::Image* icon = Ui::Sprite(RewardSprite(reward), cell, {0, 4}, {64, 64}, "Reward");
            icon->SetRaycastTarget(false);
            // The three boxes share one sprite, so the tint tells them apart; the rare one stays
            // untinted.
            if (reward == D::BoxEpic) icon->SetColor({0.85f, 0.5f, 1, 1});
            if (reward == D::BoxLegendary) icon->SetColor({1, 0.75f, 0.2f, 1});
            Text* num = Ui::Outlined(Ui::Label(cell, RewardNumber(reward), {0, -kCellSize.y / 2 + 24}, {kCellSize.x - 8, 32},
                                               Text::kSmallSize, engine::PaletteRole::TextOnButton));
            num->SetBestFit(true, 14);
            panel.textNum[d] = engine::Ref<Text>(num);
            panel.dayLightYello[d] = engine::Ref<GameObject>(Overlay(cell, "panel_inset", "LightYellow", {1, 0.85f, 0.1f, 0.45f}));
            panel.dayGray[d] = engine::Ref<GameObject>(Overlay(cell, "panel_inset", "Gray", {0.3f, 0.3f, 0.3f, 0.6f}));
            GameObject* ok = Ui::Sprite("icon_check", cell, {0, 4}, {72, 72}, "Ok")->gameObject();
            panel.dayOk[d] = engine::Ref<GameObject>(ok);
        }
        // The callback holds a Ref and looks it up at each tap, so a tap after the panel is gone
        // does nothing.
        engine::Ref<UIDailyLogin> owner(&panel);
        engine::Button* collect = PanelTemplate::Button(body, "button_primary", MultiLanguage::GetLanguageStringById(kCollectText),
                                                        {0, -kBodySize.y / 2 + 80}, {360, 100}, [owner] {
                                                            if (UIDailyLogin* p = owner.Get()) p->OnButtonCollectTaped();
                                                        });
        collect->gameObject()->SetName("buttonCollect");
        panel.buttonCollect = engine::Ref<engine::Button>(collect);
    });
}
