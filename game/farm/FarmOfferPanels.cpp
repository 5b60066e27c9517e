/*
 * Lays out five offer panels: the daily login, make it rain, the cow video, the bee packs and the
 * idle seeds. Register ties each panel type to its builder, and also registers the coin and
 * sparkle templates under the names the idle seeds panel holds. A builder creates the objects and
 * stores Refs to them in the panel; texts created empty and stored this way are left for the
 * panel's own code to fill. Button handlers reach their panel or pack through a Ref.
 */
#include "game/farm/FarmOfferPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/PanelTemplate.h"
#include "game/farm/BeePack.h"
#include "game/farm/UIAllPacks.h"
#include "game/farm/UICowVideo.h"
#include "game/farm/UIDailyLoginFarm.h"
#include "game/farm/UIIdleSeeds.h"
#include "game/farm/UIMakeItRain.h"
#include "game/shop/VideoButton.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr int kDailyBonusTitle = 204, kCollectText = 34, kAwesomeText = 69, kWatchAdText = 251, kWatchText = 431;
constexpr int kBeePackTitle = 325;
constexpr int kIdleTitle = 43, kAwayText = 44;
constexpr Vec2 kWideButton{300, 100};

// Gives the text as it is at the time of the call; a label made from it keeps that text until
// someone sets it again.
std::string Card(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

// A handler that reaches the panel while it lives.
template <class P>
std::function<void()> Call(P& panel, void (P::*handler)()) {
    // The button's handler keeps a Ref instead of the panel's address, and looks it up on each
    // tap.
    return [owner = Ref<P>(&panel), handler] {
        if (P* p = owner.Get()) (p->*handler)();
    };
}

// Makes a label to lie on a button: long translations shrink to fit, down to kSmallSize, and taps
// pass through to the button below.
Text* OnButton(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Ui::Outlined(Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnButton));
    t->SetBestFit(true, Text::kSmallSize);
    t->SetRaycastTarget(false);
    return t;
}

engine::Image* Icon(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size, const std::string& name = {}) {
    // Without a name the call leaves the naming to Sprite; parts that are looked for by name
    // should pass one.
    engine::Image* img = name.empty() ? Ui::Sprite(sprite, parent, pos, size) : Ui::Sprite(sprite, parent, pos, size, name);
    img->SetRaycastTarget(false);
    return img;
}

// A video button: the film icon and its label, the label returned.
Text* FilmButton(GameObject* parent, Vec2 pos, std::function<void()> onClick, engine::Button** out) {
    // The button is made without a text of its own, as the label is added below. It goes back
    // through out, which is written without a check and must not be null.
    engine::Button* button = PanelTemplate::Button(parent, "button_primary", "", pos, kWideButton, std::move(onClick));
    button->gameObject()->SetName("ButtonVideo");
    Icon("icon_video", button->gameObject(), {-110, 0}, {56, 56});
    *out = button;
    // Moved 30 to the right to clear the film icon: the label spans -75 to 135, and the icon ends
    // at -82.
    return OnButton(button->gameObject(), "", {30, 0}, {210, 80}, Text::kButtonSize);
}

// ---- farm login

constexpr Vec2 kDayCell{136, 176};

// Builds one cell and stores its parts at the same index in each of the panel's arrays, so day
// must be 0 to 6.
void BuildDay(UIDailyLoginFarm& panel, GameObject* grid, int day) {
    // Seven cells in two rows: days 0 to 3 above, 4 to 6 below.
    const int row = day < 4 ? 0 : 1;
    const int inRow = row == 0 ? 4 : 3;
    const int col = row == 0 ? day : day - 4;
    // Centres the row with a step of 136 + 12 = 148. Four cells land at -222, -74, 74 and 222;
    // three at -148, 0 and 148.
    const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * (kDayCell.x + 12);
    const float y = row == 0 ? 100 : -100;
    const size_t i = static_cast<size_t>(day);
    // Object names count from 1, so index 0 is "Day1", while the arrays count from 0.
    engine::Image* bottom = Ui::Sliced(panel.spritesBottomNormal, grid, {x, y}, kDayCell, "Day" + std::to_string(day + 1));
    GameObject* cell = bottom->gameObject();
    panel.itemBottoms[i] = Ref<engine::Image>(bottom);
    // The frame is 10 larger than the cell both ways, so 5 of it shows on each side.
    GameObject* frame = Ui::Sliced("farm_day_frame", cell, {0, 0}, kDayCell + Vec2{10, 10}, "Frame")->gameObject();
    panel.itemFrames[i] = frame->ref();
    Text* caption = PanelTemplate::Line(cell, "", {0, 62}, {kDayCell.x - 8, 40}, Text::kSmallSize);
    panel.textDays[i] = Ref<Text>(caption);
    Icon("icon_boost", cell, {0, 0}, {70, 70});
    const std::string content = DailyLoginFarmModel::ContentText(day);
    // The badge is the text up to the first space: "2x income for 10M" gives "2x". On the last day
    // that would name just the first of three boosts, so it says "x3" for their number.
    const std::string badge = day == DailyLoginFarmModel::kDays - 1 ? "x3" : content.substr(0, content.find(' '));
    OnButton(cell, badge, {0, -54}, {kDayCell.x - 10, 44}, Text::kBodySize);
    GameObject* check = Icon("icon_check", cell, {40, 40}, {56, 56}, "Check")->gameObject();
    panel.itemChecks[i] = check->ref();
}

void BuildDailyLoginFarm(UIDailyLoginFarm& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {660, 900});
    PanelTemplate::CardText(PanelTemplate::Title(body), kDailyBonusTitle);
    PanelTemplate::CloseButton(body, panel);
    GameObject* grid = Ui::Box("Days", body, {0, 100}, {620, 420});
    // This count comes from the panel and the last-day test in BuildDay from the model, so the two
    // must stay equal.
    for (int day = 0; day < UIDailyLoginFarm::kDays; ++day) BuildDay(panel, grid, day);
    panel.textNextRewardTime = Ref<Text>(PanelTemplate::Line(body, "", {0, -190}, {580, 50}, Text::kBodySize));
    // The glow shares the button's centre and is larger, 400 by 180 against 300 by 100, so it
    // shows 50 at the sides and 40 above and below.
    GameObject* glow = Icon("star_glow", body, {0, -300}, {400, 180}, "CollectGlow")->gameObject();
    panel.collectGlow = glow->ref();
    engine::Button* collect = PanelTemplate::Button(body, "button_primary", Card(kCollectText), {0, -300}, kWideButton,
                                                    Call(panel, &UIDailyLoginFarm::OnButtonCollectTaped));
    // All buttons of these panels come from the same helper, so the names set here tell them
    // apart.
    collect->gameObject()->SetName("ButtonCollect");
    panel.buttonCollect = Ref<engine::Button>(collect);
}

// ---- make it rain

void BuildMakeItRain(UIMakeItRain& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 780});
    // This title is kept in a Ref and left for the panel to set, unlike the fixed titles of the
    // login and cow panels.
    panel.textTitle = Ref<Text>(PanelTemplate::Title(body));
    PanelTemplate::CloseButton(body, panel);
    Icon("farm_cloud", body, {0, 170}, {300, 190});
    Icon("farm_rain", body, {0, 40}, {240, 120});
    panel.textTime = Ref<Text>(PanelTemplate::Line(body, "", {0, -60}, {520, 60}, Text::kTitleSize));
    panel.textContent = Ref<Text>(PanelTemplate::Line(body, "", {0, -140}, {520, 80}, Text::kBodySize));
    engine::Button* video = nullptr;
    // FilmButton returns the label and writes the button into video, so this call must come before
    // the line that stores the button.
    panel.textButton = Ref<Text>(FilmButton(body, {0, -270}, Call(panel, &UIMakeItRain::OnButtonVideoTaped), &video));
    panel.buttonVideo = Ref<engine::Button>(video);
}

// ---- cow

void BuildCowVideo(UICowVideo& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {580, 700});
    PanelTemplate::CardText(PanelTemplate::Title(body), kWatchAdText);
    PanelTemplate::CloseButton(body, panel);
    Icon("farm_cow", body, {0, 130}, {240, 180});
    // Revenue and duration are created empty; the panel writes them through these Refs.
    panel.textRevenue = Ref<Text>(PanelTemplate::Line(body, "", {0, -20}, {500, 56}, Text::kButtonSize));
    panel.TextDuration = Ref<Text>(PanelTemplate::Line(body, "", {0, -90}, {500, 56}, Text::kButtonSize));
    engine::Button* watch = nullptr;
    // The label is fixed, so it is set at once and no Ref to it is kept.
    FilmButton(body, {0, -220}, Call(panel, &UICowVideo::OnButtonWatchTaped), &watch)->SetText(Card(kWatchText));
    watch->gameObject()->AddComponent<VideoButton>();
    panel.buttonWatch = Ref<engine::Button>(watch);
}

// ---- bee packs

constexpr const char* kPackItemIcons[BeePack::kItemColumns] = {"icon_gem",  "icon_booster_wild", "icon_heart",
                                                              "farm_pick", "farm_shovel",       "farm_sickle"};

// Builds the row of one pack. The pack number serves as the row's name, as its type and as the
// argument of the buy handler, so the three cannot drift apart.
GameObject* BuildBeePack(GameObject* parent, int pack, float y) {
    GameObject* row = Ui::Sliced("panel_inset", parent, {0, y}, {620, 250}, "BeePack" + std::to_string(pack))->gameObject();
    auto* view = row->AddComponent<BeePack>();
    // The cast does no check: pack must be a value of BeePackType.
    view->type = static_cast<BeePackType>(pack);
    Icon("farm_bee_pack", row, {-240, 40}, {110, 110});
    view->textTitle = Ref<Text>(PanelTemplate::Line(row, "", {-30, 90}, {300, 44}, Text::kButtonSize));
    view->textLeftTime = Ref<Text>(PanelTemplate::Line(row, "", {200, 90}, {180, 40}, Text::kSmallSize));
    // The place in kPackItemIcons decides which count stands beside which picture, so whatever
    // fills textItemCount has to use that same order.
    for (int c = 0; c < BeePack::kItemColumns; ++c) {
        // Three columns 120 apart, at -110, 10 and 130, in two rows. Item 4 has 4 % 3 = 1 and so x
        // 10 in the lower row, with its icon at -20 and its count at 38.
        const float x = -110 + static_cast<float>(c % 3) * 120;
        const float cy = c < 3 ? 30 : -30;
        Icon(kPackItemIcons[c], row, {x - 30, cy}, {44, 44});
        view->textItemCount[static_cast<size_t>(c)] = Ref<Text>(PanelTemplate::Line(row, "", {x + 28, cy}, {76, 40}, Text::kSmallSize));
    }
    // The first price is the one struck through; the button sells at the second.
    Text* was = PanelTemplate::Line(row, "", {-150, -90}, {160, 40}, Text::kSmallSize);
    // The strike is a child of the price text, so it moves and hides together with it.
    Icon("farm_strike", was->gameObject(), {0, 0}, {110, 8});
    view->textPrrice[0] = Ref<Text>(was);
    // The handler below outlives this function, so it holds a Ref to the pack view and not the
    // local pointer.
    Ref<BeePack> owner(view);
    engine::Button* buy = PanelTemplate::Button(row, "button_primary", "", {140, -85}, {220, 76}, [owner, pack] {
        if (BeePack* p = owner.Get()) p->OnButtonBuyTaped(pack);
    });
    buy->gameObject()->SetName("ButtonBuy");
    view->textPrrice[1] = Ref<Text>(OnButton(buy->gameObject(), "", {0, 0}, {200, 64}, Text::kButtonSize));
    // The row is returned so that the panel can keep a Ref to it and show or hide the pack as a
    // whole.
    return row;
}

void BuildAllPacks(UIAllPacks& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {680, 960});
    PanelTemplate::CardText(PanelTemplate::Title(body), kBeePackTitle);
    PanelTemplate::CloseButton(body, panel);
    // Rows are 250 high and 270 apart, which leaves a gap of 20: pack 0 sits at 230, pack 1 at
    // -40. A fourth at -580 would fall outside the body, whose lower edge is at -480.
    for (int pack = 0; pack < kAllPackCount; ++pack)
        panel.objPacks[static_cast<size_t>(pack)] = BuildBeePack(body, pack, 230 - static_cast<float>(pack) * 270)->ref();
}

// ---- idle seeds

void BuildIdleSeeds(UIIdleSeeds& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 860});
    PanelTemplate::MallText(PanelTemplate::Title(body), kIdleTitle);
    PanelTemplate::MallText(PanelTemplate::Line(body, "", {0, 280}, {520, 70}, Text::kBodySize), kAwayText);
    panel.textLeaveTime = Ref<Text>(PanelTemplate::Line(body, "", {0, 215}, {520, 50}, Text::kBodySize));
    GameObject* amount = Ui::Sliced("panel_inset", body, {0, 100}, {460, 140}, "Amount")->gameObject();
    // The seed picture itself serves as startPos, so moving the picture moves that point as well.
    panel.startPos = Icon("farm_seed", amount, {-150, 0}, {100, 100}, "StartPos")->gameObject()->ref();
    panel.textIdleSeeds = Ref<Text>(OnButton(amount, "", {60, 0}, {300, 90}, Text::kTitleSize));
    panel.objPlus = Icon("icon_plus", body, {0, -5}, {56, 56}, "Plus")->gameObject()->ref();
    // The icons and counts of both tools share one box, so a single Ref is enough to show or hide
    // them together.
    GameObject* tools = Ui::Box("ShovelAndSickle", body, {0, -95}, {460, 100});
    Icon("farm_shovel", tools, {-150, 0}, {80, 80});
    panel.textShovelCount = Ref<Text>(OnButton(tools, "", {-70, 0}, {100, 60}, Text::kButtonSize));
    Icon("farm_sickle", tools, {60, 0}, {80, 80});
    panel.textSickleCount = Ref<Text>(OnButton(tools, "", {140, 0}, {100, 60}, Text::kButtonSize));
    panel.objVerticalShovelAndSickle = tools->ref();

    GameObject* videoGroup = Ui::Box("VideoGroup", body, {140, -290}, {240, 100});
    // Built by hand because FilmButton has a fixed width of 300: with centres 280 apart, two such
    // buttons would overlap by 20, while at 240 they leave a gap of 40.
    engine::Button* video = PanelTemplate::Button(videoGroup, "button_warning", "", {0, 0}, {240, 100},
                                                  Call(panel, &UIIdleSeeds::OnButtonVideoTaped));
    video->gameObject()->SetName("ButtonVideo");
    Icon("icon_video", video->gameObject(), {-70, 0}, {50, 50});
    // The text is fixed here, so a change to the video's multiplier must be made here too.
    OnButton(video->gameObject(), "x2", {30, 0}, {120, 70}, Text::kButtonSize);
    video->gameObject()->AddComponent<VideoButton>();
    panel.buttonVideo = Ref<engine::Button>(video);
    engine::Button* collect = PanelTemplate::Button(body, "button_primary", Card(kCollectText), {-140, -290}, {240, 100},
                                                    Call(panel, &UIIdleSeeds::OnButtonCollectSeedsTaped));
    collect->gameObject()->SetName("ButtonCollect");
    panel.buttonCollect = Ref<engine::Button>(collect);
    // Lies in the middle of the same row and overlaps both other buttons, so it starts hidden and
    // must not be shown together with them. It runs the same collect handler as the Collect
    // button.
    engine::Button* awesome = PanelTemplate::Button(body, "button_primary", Card(kAwesomeText), {0, -290}, kWideButton,
                                                    Call(panel, &UIIdleSeeds::OnButtonCollectSeedsTaped));
    awesome->gameObject()->SetName("ButtonAwesome");
    awesome->gameObject()->SetActive(false);
    panel.buttonAwesome = Ref<engine::Button>(awesome);
}

// Makes a coin under the given parent. The object bears the same name as its template; the sparkle
// below works the same way.
GameObject* Coin(GameObject* parent) { return Icon("icon_coin", parent, {0, 0}, {26, 26}, UIIdleSeeds::kCoinTemplate)->gameObject(); }
GameObject* Sparkle(GameObject* parent) {
    return Icon("star_glow", parent, {0, 0}, {110, 110}, UIIdleSeeds::kSparkleTemplate)->gameObject();
}

} // namespace

// Connects the types to their builders; nothing is built here, since the builders need a panel to
// fill.
void FarmOfferPanels::Register() {
    PanelTemplate::Register<UIDailyLoginFarm>(UIPanelType::UIDailyLoginFarm, BuildDailyLoginFarm);
    PanelTemplate::Register<UIMakeItRain>(UIPanelType::UIMakeItRain, BuildMakeItRain);
    PanelTemplate::Register<UICowVideo>(UIPanelType::UICowVideo, BuildCowVideo);
    PanelTemplate::Register<UIAllPacks>(UIPanelType::UIAllPacks, BuildAllPacks);
    PanelTemplate::Register<UIIdleSeeds>(UIPanelType::UIIdleSeeds, BuildIdleSeeds);
    // These go under the constants of UIIdleSeeds, so code that loads them by those constants
    // finds them.
    engine::Resources::Register(UIIdleSeeds::kCoinTemplate, Coin);
    engine::Resources::Register(UIIdleSeeds::kSparkleTemplate, Sparkle);
}
