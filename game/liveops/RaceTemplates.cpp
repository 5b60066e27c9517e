/*
 * Builds the widget trees of the two leaderboard panels in code and hands their builders to
 * PanelTemplate. Each builder makes the body, title and close button, then a masked scroll list,
 * and fills it with numbered rows plus one hidden row for the player. What it creates is stored in
 * the panel's own fields, through which the panel reaches it later. The weekly race additionally
 * gets a glow and an animator that fires one event for each of the top three rows.
 */
#include "game/liveops/RaceTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/art/RankPainter.h"
#include "game/liveops/RankItem.h"
#include "game/liveops/UILevelRank.h"
#include "game/liveops/UIWeeklyRace.h"
#include "game/liveops/UIWeeklyRackContent.h"

using namespace engine;

namespace {

constexpr int kTextRace = 71;
constexpr Vec2 kBody{640, 1100};
constexpr Vec2 kViewport{590, 880};
constexpr Vec2 kRow{570, 96};
// A row is 96 high, so a step of 104 leaves a gap of 8 between neighbours.
constexpr float kRowStep = 104;
constexpr int kMedals = 3;
// When each of the top three rows has come in.
constexpr float kTopShown[kMedals] = {0.35f, 0.5f, 0.65f};

// Names run from prefix0 to prefix(count - 1), so a picture's position in the list equals the
// number in its sprite name.
std::vector<std::string> Sprites(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The text is left empty for RankItem to fill. Best fit shrinks long names into the box, and
// raycasts are off so that the label takes no touches.
Text* RowText(GameObject* row, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = PanelChrome::Label(row, "", pos, size, fontSize, PaletteRole::TextOnPanel);
    t->SetBestFit(true, Text::kSmallSize - 4);
    t->SetBold(true);
    t->SetRaycastTarget(false);
    return t;
}

// One row: the place (on a medal for the first three), the framed picture, name and count.
RankItem* Row(GameObject* parent, const std::string& name, Vec2 pos, int place, const char* plate) {
    GameObject* row = UiBuilder::Sliced(plate, parent, pos, kRow, name)->gameObject();
    auto* item = row->AddComponent<RankItem>();
    // First, so that the top-three highlight it receives lies behind the row's contents.
    UiBuilder::Box(UIWeeklyRace::kUserChild, row, {0, 0}, kRow);
    // Positions count from the row's centre, so x0 is the left edge at -285: the place sits at
    // -237, the pictures at -145 and the name at 25.
    const float x0 = -kRow.x / 2;
    // The player's own row is built with place 0 and so has no medal; the place number is created
    // after the medal and lies on top of it.
    if (place >= 1 && place <= kMedals)
        UiBuilder::Sprite("rank_medal_" + std::to_string(place), row, {x0 + 48, 0}, {70, 70})->SetRaycastTarget(false);
    item->textRank = Ref<Text>(RowText(row, {x0 + 48, 0}, {80, 56}, Text::kBodySize));
    // The avatar is created before the frame, so the larger frame (86 against 70) is drawn over
    // its edges.
    Image* avatar = UiBuilder::Sprite("rank_avatar_0", row, {x0 + 140, 0}, {70, 70}, "imageAvatar");
    Image* frame = UiBuilder::Sprite("rank_frame_0", row, {x0 + 140, 0}, {86, 86}, "imageFrame");
    frame->SetRaycastTarget(false);
    avatar->SetRaycastTarget(false);
    item->imageFrame = Ref<Image>(frame);
    item->imageAvatar = Ref<Image>(avatar);
    item->texName = Ref<Text>(RowText(row, {x0 + 310, 0}, {230, 56}, Text::kBodySize));
    UiBuilder::Sprite("icon_star", row, {kRow.x / 2 - 110, 0}, {46, 46})->SetRaycastTarget(false);
    item->textLevelPassed = Ref<Text>(RowText(row, {kRow.x / 2 - 50, 0}, {80, 56}, Text::kBodySize));
    return item;
}

// The parts a panel needs afterwards: the scroll to move the list, and the content to hang rows
// on.
struct List {
    ScrollRect* scroll;
    GameObject* content;
};

// A vertical list of `rows` rows under the title.
List ScrollList(GameObject* body, int rows) {
    GameObject* viewport = UiBuilder::Box("Viewport", body, {0, -40}, kViewport);
    // The image gives the mask its area; with alpha 0 and its graphic switched off, only the rows
    // inside it are seen.
    viewport->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0});
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // The extra 8 pays for the margins: 26 rows make 2712. The first row's centre is at -56 and
    // its top at -8, the last one's bottom is at -2704, so 8 stays free at both ends.
    const float height = kRowStep * static_cast<float>(rows) + 8;
    GameObject* content = UiBuilder::Pinned("Content", viewport, {0.5f, 1}, {0, 0}, {kViewport.x, height});
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    return {scroll, content};
}

// Rows hang from the content's top edge, where it is pinned.
float RowY(int i) { return -4 - kRowStep * (static_cast<float>(i) + 0.5f); }

// A template because the two panel classes share these field names but are filled as separate
// types; P needs rankItems, userItemInScroll, frames and avatars.
template <class P>
void FillRows(P& panel, GameObject* content, int rows) {
    // rankItems[i] holds place i + 1, so a place has to be lowered by one before it is used as an
    // index.
    for (int i = 0; i < rows; ++i)
        panel.rankItems.emplace_back(Row(content, "Rank" + std::to_string(i), {0, RowY(i)}, i + 1, "panel_inset"));
    // Its position here doesn't matter: RankItem::Cover later activates it, moves it under the row
    // it hides and centres it there.
    RankItem* own = Row(content, "userItemInScroll", {0, 0}, 0, "button_primary");
    own->gameObject()->SetActive(false);
    panel.userItemInScroll = Ref<RankItem>(own);
    panel.frames = Sprites("rank_frame_", RankPainter::kFrames);
    panel.avatars = Sprites("rank_avatar_", RankPainter::kAvatars);
}

// The top three rows come in one after another, each telling the race it has.
void TopRowsAppear(UIWeeklyRace& panel, GameObject* content) {
    auto* rows = content->AddComponent<UIWeeklyRackContent>();
    rows->uIWeeklyRace = Ref<UIWeeklyRace>(&panel);
    auto* animator = content->AddComponent<Animator>();
    // The state lasts exactly until the third row's event at 0.65 s, then passes to Idle, which
    // has no events, so the three are not fired again by a loop.
    AnimatorState& show = animator->AddState("Show", kTopShown[kMedals - 1]);
    const char* events[kMedals] = {UIWeeklyRackContent::kTop1, UIWeeklyRackContent::kTop2, UIWeeklyRackContent::kTop3};
    for (int i = 0; i < kMedals; ++i) show.AddEvent(kTopShown[i], events[i]);
    animator->AddState("Idle", 0);
    animator->AddTransition("Show", "Idle");
}

void RacePanel(UIWeeklyRace& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextRace);
    PanelTemplate::CloseButton(body, panel);
    const List list = ScrollList(body, UIWeeklyRace::kRows);
    panel.scrollRect = Ref<ScrollRect>(list.scroll);
    FillRows(panel, list.content, UIWeeklyRace::kRows);
    // 20 wider than a row on each side and 30 higher above and below, so that it shows round the
    // row's edges; it stays hidden until it is needed.
    Image* glow = UiBuilder::Sprite("finish_glow", list.content, {0, 0}, {kRow.x + 40, kRow.y + 60}, "objUserTop3Effect");
    glow->SetRaycastTarget(false);
    glow->gameObject()->SetActive(false);
    panel.objUserTop3Effect = glow->gameObject()->ref();
    TopRowsAppear(panel, list.content);
}

// The same frame as the weekly race with 50 rows, but without the glow and the timed entrance.
void LevelRankPanel(UILevelRank& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::Title(body, "Top players");
    PanelTemplate::CloseButton(body, panel);
    const List list = ScrollList(body, UILevelRank::kRows);
    panel.scrollRect = Ref<ScrollRect>(list.scroll);
    FillRows(panel, list.content, UILevelRank::kRows);
}

} // namespace

void RaceTemplates::Register() {
    PanelTemplate::Register<UIWeeklyRace>(UIPanelType::UIWeeklyRace, RacePanel);
    PanelTemplate::Register<UILevelRank>(UIPanelType::UILevelRank, LevelRankPanel);
}
