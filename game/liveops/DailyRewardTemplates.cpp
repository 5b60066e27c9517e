/*
 * Builds the object trees of the reward tiles, panels and gift buttons in code and registers their
 * builders under template names and panel kinds. A builder makes the sprites, captions and
 * buttons, then stores references to the parts its component has to drive in that component's
 * fields. Texts that never change are set here, while the changing ones are created empty. Button
 * callbacks hold a Ref to their panel or gift and look it up at the tap, so a tap after the owner
 * is gone does nothing. Register has to run before these templates are instantiated.
 */
#include "game/liveops/DailyRewardTemplates.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/FreeBonus.h"
#include "game/liveops/FreeCoins.h"
#include "game/liveops/Rewards.h"
#include "game/liveops/UIDailyLogin.h"
#include "game/liveops/UIDailyWin.h"
#include "game/liveops/UIDailyWinEnd.h"
#include "game/liveops/UIRewardsOpen.h"

using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kTile{120, 140};
constexpr int kCalendarTitle = 213, kCalendarLine = 214, kCollectText = 34, kDailyWinTitle = 200, kRewardText = 202,
              kClaimText = 209, kSweetText = 203, kOkText = 20;

// Raycasts are off because captions lie on top of buttons and would otherwise take the tap meant
// for the button below. Best fit lets the wording adapt to the box it is given.
Text* Caption(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Ui::Outlined(Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnButton));
    t->SetBestFit(true, 14);
    t->SetRaycastTarget(false);
    return t;
}

// Like Caption, this keeps decoration from catching taps. An image that should block or receive
// them must be made without this helper.
Image* Picture(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size, const std::string& name = {}) {
    Image* img = Ui::Sprite(sprite, parent, pos, size, name);
    img->SetRaycastTarget(false);
    return img;
}

// A burst of gold stars, played on demand.
engine::ParticleEmitter* Burst(GameObject* parent, const std::string& name, Vec2 pos, int count) {
    auto* sparks = Ui::Box(name, parent, pos, {10, 10})->AddComponent<engine::ParticleEmitter>();
    sparks->SetSprite("icon_star");
    sparks->SetLooping(false);
    sparks->SetDuration(0.6f);
    // With a rate of 0 and no looping, the stars all come from the single burst at time 0.
    sparks->SetRate(0);
    sparks->AddBurst(0, count);
    sparks->SetLifetime(0.4f, 0.8f);
    sparks->SetSpeed(160, 360);
    sparks->SetDirection(90, 180);
    sparks->SetStartSize(14, 26);
    sparks->SetEndSize(0.2f);
    sparks->SetColors(engine::Palette::Of(engine::PaletteRole::Coin), engine::Palette::Of(engine::PaletteRole::Star));
    // Activating the object is what fires the stars. A caller that wants them later must leave the
    // object inactive, as the daily win's slots do, or switch this off, as the gift overlay does.
    sparks->SetPlayOnEnable(true);
    return sparks;
}

// A reward tile: an inset plate, the reward's icon, and the badge of a timed reward.
GameObject* BuildTile(const std::string& name, GameObject* parent) {
    GameObject* root = Ui::Sliced("panel_inset", parent, {0, 0}, kTile, name)->gameObject();
    auto* tile = root->AddComponent<Rewards>();
    // When the item template cannot be instantiated, the tile is still returned with its plate and
    // badge, and its item reference stays empty.
    if (GameObject* icon = engine::Resources::Instantiate(GameItems::kTemplate, root)) {
        icon->transform().SetLocalScale(0.8f);
        tile->item = Ref<GameItems>(icon->GetComponent<GameItems>());
    }
    // The pill straddles the plate's lower edge: its centre is at -70 + 8 = -62 and it is 40 high,
    // so it hangs 12 below the plate.
    GameObject* badge = Ui::Sliced("hud_pill", root, {0, -kTile.y / 2 + 8}, {104, 40}, "unlimitedSeconds")->gameObject();
    Picture("icon_clock", badge, {-34, 0}, {34, 34});
    tile->secondsText = Ref<Text>(Caption(badge, "", {14, 0}, {64, 34}, Text::kSmallSize));
    tile->unlimitedSeconds = Ref<GameObject>(badge);
    badge->SetActive(false);
    return root;
}

// --- the login calendar ------------------------------------------------------------------------

constexpr Vec2 kLoginBody{680, 1120};
constexpr Vec2 kDayCell{196, 250};
// About as wide as the three columns above it, 2 * 206 + 196 = 608.
constexpr Vec2 kWeekCell{610, 210};

// Days 1 to 6 fill two rows of three from the left, and day 7 has the bottom row to itself. Day 5
// has i = 4, so column 1 and row 1 put it at x = 0, y = 280 - 262 = 18. The row step of 262 leaves
// 12 between cells 250 high, so a change to kDayCell needs new steps here.
Vec2 CellPos(int day) {
    if (day == 7) return {0, -250};
    const int i = day - 1;
    return {static_cast<float>(i % 3 - 1) * 206, 280 - static_cast<float>(i / 3) * 262};
}

// Where each of a day's reward icons sits in its cell.
Vec2 EntryPos(int day, int k) {
    const int n = DailyLoginModel::EntryCount(day);
    const float step = n == 3 ? 150.0f : 84.0f;
    // Spreads the icons evenly around the cell's middle: one sits at 0, two at -42 and 42, three
    // at -150, 0 and 150. The wider step for three fits only the week cell.
    return {(static_cast<float>(k) - static_cast<float>(n - 1) / 2) * step, -6};
}

// Builds one day's cell and files its parts in the panel's arrays. Days count from 1 and the
// arrays from 0, hence the index day - 1; the reward positions are the exception and share one
// flat array across the week.
void BuildDayCell(RovuvazodOdudiRuzo::UIDailyLogin& panel, GameObject* body, int day) {
    const size_t d = static_cast<size_t>(day - 1);
    const Vec2 size = day == 7 ? kWeekCell : kDayCell;
    GameObject* cell = Ui::Sliced("panel_inset", body, CellPos(day), size, "Day" + std::to_string(day))->gameObject();
    // The glow is a square taken from the cell's height: 225 on a day cell, which reaches past its
    // 196 width, and 189 on the week cell.
    GameObject* current = Picture("star_glow", cell, {0, -6}, {size.y * 0.9f, size.y * 0.9f}, "objCurrent")->gameObject();
    panel.objCurrents[d] = Ref<GameObject>(current);
    Image* gift = Picture("gift_box_closed", cell, {0, -6}, {130, 130}, "rewardsVariety");
    panel.rewardsVariety[d] = Ref<Image>(gift);
    for (int k = 0; k < DailyLoginModel::EntryCount(day); ++k) {
        GameObject* pos = Ui::Box("itemPos" + std::to_string(k), cell, EntryPos(day, k), {72, 72});
        pos->transform().SetLocalScale(0.6f);
        // This is the same index the entry has in DailyLoginModel::itemList, so position and
        // reward match without a lookup. The second icon of day 6 gets 7 + 1 = 8.
        panel.transformGameItemsCreatePos[static_cast<size_t>(DailyLoginModel::FirstEntry(day) + k)] = Ref<GameObject>(pos);
    }
    GameObject* ribbon = Ui::Sliced("ribbon", cell, {0, size.y / 2 - 26}, {size.x - 16, 46}, "label")->gameObject();
    panel.daysText[d] = Ref<Text>(Caption(ribbon, "", {0, 2}, {size.x - 40, 38}, Text::kSmallSize));
    Image* tick = Picture("icon_check", cell, {size.x / 2 - 40, -size.y / 2 + 40}, {64, 64}, "check");
    // The tick, and the border below, are hidden by disabling the image while the object stays
    // active. Showing them therefore takes SetEnabled; SetActive would change nothing.
    tick->SetEnabled(false);
    panel.checks[d] = Ref<Image>(tick);
    Image* border = Ui::Sliced("cell_border", cell, {0, 0}, size + Vec2{10, 10}, "border");
    border->SetRaycastTarget(false);
    border->SetEnabled(false);
    panel.dailyBorders[d] = Ref<Image>(border);
    // The sprite names are kept beside the image so that the panel can swap a closed box for an
    // open one day by day.
    panel.rewardClose[d] = "gift_box_closed";
    panel.rewardOpen[d] = "gift_box_open";
}

void BuildGiftOverlay(RovuvazodOdudiRuzo::UIDailyLogin& panel) {
    // Hangs on the panel itself and not on the body, so it stretches over the whole panel instead
    // of the 680 by 1120 board.
    GameObject* overlay = Ui::Stretched("rewardsPanel", panel.gameObject());
    // Made directly and not through Picture, so its raycast target is not switched off as it is
    // for the decorations.
    auto* dim = Ui::Stretched("dim", overlay)->AddComponent<Image>();
    dim->SetSprite("mask");
    dim->SetColor({0, 0, 0, 0.55f});
    auto* burst = Burst(overlay, "particleOpenbox", {0, 40}, 30);
    // Without this the stars would fly as soon as the overlay is shown, while the box is still
    // closed. The panel keeps the emitter so that it can play it itself.
    burst->SetPlayOnEnable(false);
    panel.particleOpenbox = Ref<engine::ParticleEmitter>(burst);
    panel.rewardImg = Ref<Image>(Picture("gift_box_closed", overlay, {0, 0}, {320, 320}, "rewardImg"));
    panel.giftsPos = Ref<GameObject>(Ui::Box("giftsPos", overlay, {0, -230}, {10, 10}));
    Ref<RovuvazodOdudiRuzo::UIDailyLogin> owner(&panel);
    engine::Button* collect = PanelTemplate::Button(overlay, "button_primary", "", {0, -420}, {340, 110}, [owner] {
        if (auto* p = owner.Get()) p->CollectBonus();
    });
    PanelTemplate::CardText(collect->GetComponentInChildren<Text>(), kCollectText);
    collect->gameObject()->SetName("collectBtn");
    panel.collectBtn = Ref<GameObject>(collect->gameObject());
    overlay->SetActive(false);
    panel.rewardsPanel = Ref<GameObject>(overlay);
}

// Assembles the calendar: title, close button, seven day cells, countdown line and the hidden gift
// overlay. The day ribbons and the countdown are left blank, with references in daysText and
// timeText through which they can be filled.
void BuildDailyLogin(RovuvazodOdudiRuzo::UIDailyLogin& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kLoginBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kCalendarTitle);
    panel.bttonClose = Ref<GameObject>(PanelTemplate::CloseButton(body, panel)->gameObject());
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, kLoginBody.y / 2 - 130}, {600, 60}, Text::kBodySize),
                            kCalendarLine);
    for (int day = 1; day <= DailyLoginModel::kDays; ++day) BuildDayCell(panel, body, day);
    Text* time = PanelTemplate::Line(body, "", {0, -kLoginBody.y / 2 + 70}, {600, 50}, Text::kBodySize);
    time->gameObject()->SetName("timeText");
    time->SetBold(true);
    panel.timeText = Ref<Text>(time);
    BuildGiftOverlay(panel);
}

// --- the daily win -----------------------------------------------------------------------------

constexpr Vec2 kWinBody{680, 1000};

// Lays out the sticker card with two sibling areas: StatePanel, which is visible from the start,
// and rewardsPanel, which starts hidden. The panel's code switches between them through the stored
// references.
void BuildDailyWin(UIDailyWin& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kWinBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kDailyWinTitle);
    Ref<UIDailyWin> owner(&panel);
    // The board's close pays the template's own rewards, so it is not the plain close.
    const Vec2 corner{kWinBody.x / 2 - PanelTemplate::kCloseButton.x / 2 - 8, PanelChrome::TitleY(kWinBody)};
    PanelTemplate::IconButton(body, "icon_close", corner, PanelTemplate::kCloseButton, [owner] {
        if (UIDailyWin* p = owner.Get()) p->ClosePanel();
    })->gameObject()->SetName("buttonClose");
    GameObject* board = Ui::Box("StatePanel", body, {0, 0}, kWinBody);
    panel.StatePanel = Ref<GameObject>(board);
    for (int i = 0; i < UIDailyWin::kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Three slots to a row: index 4 is column 1, row 1, so it sits at x = 0, y = 300 - 190 =
        // 110.
        const Vec2 pos{static_cast<float>(i % 3 - 1) * 200, 300 - static_cast<float>(i / 3) * 190};
        GameObject* slot = Picture("sticker_slot", board, pos, {170, 170}, "slot" + std::to_string(i + 1))->gameObject();
        Image* sticker = Picture("sticker_star", slot, {0, 0}, {150, 150}, "sticker");
        sticker->gameObject()->SetActive(false);
        panel.DailyWinCounts[s] = Ref<Image>(sticker);
        GameObject* burst = Burst(slot, "starParticle", {0, 0}, 18)->gameObject();
        // Burst leaves play on enable set, so activating this object is all it takes to fire the
        // slot's stars. To fire them again it has to be deactivated first.
        burst->SetActive(false);
        panel.starParticle[s] = Ref<GameObject>(burst);
    }
    Text* tip = PanelTemplate::Line(board, "", {0, -40}, {600, 80}, Text::kBodySize);
    tip->gameObject()->SetName("tipText");
    panel.tipText = Ref<Text>(tip);
    PanelTemplate::CardText(PanelTemplate::Line(board, "", {0, -120}, {600, 44}, Text::kBodySize), kRewardText)->SetBold(true);
    // The tiles come from the same list that DailyWinModel::GrantReward pays, so the board cannot
    // promise something else. They are filled once, while the panel is built.
    const RewardItems& reward = DailyWinModel::Instance().rewards;
    for (int i = 0; i < reward.GetItemsCount(); ++i) {
        GameObject* tile = BuildTile("Reward" + std::to_string(i), board);
        // The offset of 1.5 centres exactly four tiles, at -210, -70, 70 and 210 with gaps of 20.
        // Another number of rewards in the model needs another offset here.
        tile->transform().SetLocalPosition({(static_cast<float>(i) - 1.5f) * 140, -225, 0});
        tile->GetComponent<Rewards>()->Init(reward.GetItemCount(i), reward.GetUnlimitedTime(i), reward.GetItem(i), false);
    }
    // OK goes through ClosePanel like the corner button, so both ways out have the same effect. It
    // also shares its position with the claim button below, and both are left active here, so the
    // panel must hide one of the two.
    engine::Button* ok = PanelTemplate::Button(board, "button_secondary", "", {0, -kWinBody.y / 2 + 80}, {320, 100}, [owner] {
        if (UIDailyWin* p = owner.Get()) p->ClosePanel();
    });
    PanelTemplate::CardText(ok->GetComponentInChildren<Text>(), kOkText);
    panel.DailyButtons[0] = Ref<GameObject>(ok->gameObject());
    engine::Button* claim = PanelTemplate::Button(board, "button_primary", "", {0, -kWinBody.y / 2 + 80}, {360, 100}, [owner] {
        if (UIDailyWin* p = owner.Get()) p->ButtonClaim();
    });
    PanelTemplate::CardText(claim->GetComponentInChildren<Text>(), kClaimText);
    claim->gameObject()->SetName("claimBtn");
    panel.DailyButtons[1] = Ref<GameObject>(claim->gameObject());
    // An empty, hidden container; nothing is put into it here.
    GameObject* rewards = Ui::Box("rewardsPanel", body, {0, 0}, kWinBody);
    rewards->SetActive(false);
    panel.rewardsPanel = Ref<GameObject>(rewards);
}

// Builds the closing message of the daily win. It stores nothing in the panel, since these parts
// stay as built. The corner button uses the template's plain close, while OK calls the panel's own
// OnCloseButtonTaped.
void BuildDailyWinEnd(UIDailyWinEnd& panel) {
    constexpr Vec2 kBody{600, 640};
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kDailyWinTitle);
    PanelTemplate::CloseButton(body, panel);
    Picture("sticker_star", body, {0, 90}, {200, 200}, "sticker");
    // Left active with play on enable set, so the stars fly when the panel appears.
    Burst(body, "particle", {0, 90}, 24);
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, -60}, {520, 44}, Text::kTitleSize), kSweetText)->SetBold(true);
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, -130}, {520, 90}, Text::kBodySize), UIDailyWin::kTipText);
    Ref<UIDailyWinEnd> owner(&panel);
    engine::Button* ok = PanelTemplate::Button(body, "button_primary", "", {0, -kBody.y / 2 + 80}, {300, 100}, [owner] {
        if (UIDailyWinEnd* p = owner.Get()) p->OnCloseButtonTaped();
    });
    PanelTemplate::CardText(ok->GetComponentInChildren<Text>(), kOkText);
}

// --- the reward box ----------------------------------------------------------------------------

void BuildRewardsOpen(UIRewardsOpen& panel) {
    // There is no body plate: the chest and the claim button sit directly on the panel.
    GameObject* chest = Picture("icon_chest", panel.gameObject(), {0, -80}, {300, 300}, "rewardsBox")->gameObject();
    auto* skeleton = chest->AddComponent<engine::SkeletonAnimation>();
    // The animation is just a name with a length. What the player sees change is the chest's
    // sprite, swapped by the two handlers below, so kChestSeconds decides how long the closed
    // chest stays before it opens.
    skeleton->DefineAnimation(UIRewardsOpen::kOpenAnimation, UIRewardsOpen::kChestSeconds);
    Ref<Image> picture(chest->GetComponent<Image>());
    skeleton->completed.Add(chest, [picture](engine::TrackEntry&) {
        if (Image* img = picture.Get()) img->SetSprite("reward_chest_open");
    });
    // Puts the closed chest back at the start, so that playing the animation again does not begin
    // with the open picture left by the last run.
    skeleton->started.Add(chest, [picture](engine::TrackEntry&) {
        if (Image* img = picture.Get()) img->SetSprite("icon_chest");
    });
    panel.rewardsBox = Ref<engine::SkeletonAnimation>(skeleton);
    Ref<UIRewardsOpen> owner(&panel);
    // The button does no more than call ClosePanel, so whatever has to happen on a claim must
    // happen on that path.
    engine::Button* claim = PanelTemplate::Button(panel.gameObject(), "button_primary", "", {0, -420}, {360, 110}, [owner] {
        if (UIRewardsOpen* p = owner.Get()) p->ClosePanel();
    });
    PanelTemplate::CardText(claim->GetComponentInChildren<Text>(), kClaimText);
    claim->gameObject()->SetName("claimBtn");
    panel.claimBtn = Ref<GameObject>(claim->gameObject());
}

// --- the free gifts ----------------------------------------------------------------------------

constexpr Vec2 kGiftButton{150, 150};

// Shared by both free gifts. Gift must be a component with OnButtonCollectTaped and the fields
// buttonCollect, textCountDown, textCollect and objTips; a type lacking one of them fails to
// compile.
template <class Gift>
Gift* BuildGiftButton(GameObject* parent, const char* name, const char* icon) {
    Image* face = Ui::Sliced("button_primary", parent, {0, 0}, kGiftButton, name);
    auto* gift = face->gameObject()->AddComponent<Gift>();
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    Ref<Gift> owner(gift);
    button->onClick.Add(button, [owner] {
        if (Gift* g = owner.Get()) g->OnButtonCollectTaped();
    });
    gift->buttonCollect = Ref<engine::Button>(button);
    Picture(icon, face->gameObject(), {0, 16}, {90, 90});
    gift->textCountDown = Ref<Text>(Caption(face->gameObject(), "", {0, -46}, {140, 40}, Text::kSmallSize));
    // Occupies the same place as the countdown caption, and both start visible, so the gift has to
    // show one and hide the other.
    Text* collect = Caption(face->gameObject(), "", {0, -46}, {140, 40}, Text::kSmallSize);
    PanelTemplate::CardText(collect, kCollectText);
    gift->textCollect = Ref<Text>(collect);
    // The badge is centred at 75 - 14 = 61 both ways and is 40 wide, so it sticks out 6 beyond the
    // button's top right corner.
    GameObject* tips = Picture("tip_badge", face->gameObject(), {kGiftButton.x / 2 - 14, kGiftButton.y / 2 - 14}, {40, 40}, "objTips")
                           ->gameObject();
    gift->objTips = Ref<GameObject>(tips);
    return gift;
}

} // namespace

void DailyRewardTemplates::GiftRow(GameObject* parent, Vec2 pos) {
    // Half a button plus 20, so 95: the centres lie 190 apart and the buttons, 150 wide, keep a
    // gap of 40.
    const float half = kGiftButton.x / 2 + 20;
    // A gift that cannot be instantiated is skipped, and the other keeps its own side instead of
    // moving to the centre.
    for (const auto& [name, dx] : {std::pair{FreeCoins::kTemplate, -half}, std::pair{FreeBonus::kTemplate, half}})
        if (GameObject* gift = engine::Resources::Instantiate(name, parent)) gift->transform().SetLocalPosition({pos.x + dx, pos.y, 0});
}

void DailyRewardTemplates::Register() {
    // Both tile templates share one builder and differ only in key and root name, so a change to
    // BuildTile shows in both.
    engine::Resources::Register(Rewards::kTemplate, [](GameObject* parent) { return BuildTile(Rewards::kTemplate, parent); });
    engine::Resources::Register(Rewards::kGiftTemplate, [](GameObject* parent) { return BuildTile("Gift", parent); });
    PanelTemplate::Register<RovuvazodOdudiRuzo::UIDailyLogin>(UIPanelType::UIDailyLoginSolitaire, BuildDailyLogin);
    PanelTemplate::Register<UIDailyWin>(UIPanelType::UIDailyWin, BuildDailyWin);
    PanelTemplate::Register<UIDailyWinEnd>(UIPanelType::UIDailyWinEnd, BuildDailyWinEnd);
    PanelTemplate::Register<UIRewardsOpen>(UIPanelType::UIRewardsOpen, BuildRewardsOpen);
    engine::Resources::Register(FreeCoins::kTemplate, [](GameObject* parent) {
        return BuildGiftButton<FreeCoins>(parent, FreeCoins::kTemplate, "icon_coin")->gameObject();
    });
    engine::Resources::Register(FreeBonus::kTemplate, [](GameObject* parent) {
        auto* bonus = BuildGiftButton<FreeBonus>(parent, FreeBonus::kTemplate, "icon_gift");
        // FreeBonus is also handed the image of its own face, which the shared builder does not
        // store.
        bonus->buttonImage = Ref<Image>(bonus->gameObject()->GetComponent<Image>());
        return bonus->gameObject();
    });
}
