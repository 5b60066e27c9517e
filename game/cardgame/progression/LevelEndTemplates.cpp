/*
 * Builds the object trees of five panels around a level's end: out of moves, quitting, two
 * celebrations and the level end itself. Register pairs each panel type with a builder function,
 * which creates the sprites, labels and buttons and stores Refs to them in the panel's fields. The
 * panel classes work through those fields, so a part left unassigned here is out of their reach.
 * The level end panel is put together from a win, a result and a failed group on one body, with
 * the points sequence, balance and rank kept outside the groups.
 */
#include "game/cardgame/progression/LevelEndTemplates.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/BoundButton.h"
#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/cardgame/progression/TotalPointsItem.h"
#include "game/cardgame/progression/UIAddMoves.h"
#include "game/cardgame/progression/UIGameEnd.h"
#include "game/cardgame/progression/UILevelCompleted.h"
#include "game/cardgame/progression/UILevelCompletedContent.h"
#include "game/cardgame/progression/UIPassedFirst.h"
#include "game/cardgame/progression/UIQuitLevel.h"
#include "game/cardgame/progression/UserLevel.h"
#include "game/liveops/LevelChestItem.h"
#include "game/liveops/QuestItemsInLosePanel.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kButton{280, 96};
constexpr Vec2 kSmallButton{220, 96};

Text* Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int font = Text::kBodySize) {
    return PanelTemplate::Line(parent, text, pos, size, font);
}

// The level's title and three stars, lit by the stars it holds.
void ResultStars(LevelResult& result, GameObject* body, float y) {
    // The stars stand at x -130, 0 and 130, the middle one 30 higher. All start with the unlit
    // sprite, and their Refs go into the result so that it can change them.
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * 130;
        auto* star = UiBuilder::Sprite("icon_star_off", body, {x, y + (i == 1 ? 30.0f : 0.0f)}, {110, 110});
        star->SetRaycastTarget(false);
        result.stars[i] = Ref<engine::Image>(star);
    }
}

// A 1 by 1 box at the parent's centre: children keep the parent's coordinates, and one SetActive
// shows or hides them together.
GameObject* Group(GameObject* parent, const std::string& name) { return UiBuilder::Box(name, parent, {0, 0}, {1, 1}); }

// ---- out of moves ----

void AddMovesPanel(UIAddMoves& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {620, 720});
    // At 720 high, the lowered body reaches from 180 above its parent's centre to 540 below it.
    body->transform().SetLocalPosition({0, -180, 0});
    PanelTemplate::Title(body, "Out of moves");
    // The line leaves the right end of its row to the countdown ring.
    Label(body, "Keep playing with more cards?", {-45, 200}, {440, 60});

    // The ring is 90 wide at x 220, so its left edge is at 175, exactly where the line's box ends
    // (-45 + 220). Ring and digit share this parent and are hidden together.
    GameObject* count = Group(body, "objCountDown");
    panel.objCountDown = Ref<GameObject>(count);
    auto* ring = UiBuilder::Sprite("bar_fill_gold", count, {220, 200}, {90, 90}, "imageFill");
    // The radial fill lets the countdown empty the ring like a clock face through its fill amount.
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    panel.imageFill = Ref<engine::Image>(ring);
    Text* digit = Label(count, "3", {220, 200}, {80, 80}, Text::kTitleSize);
    panel.textCountDown = Ref<Text>(digit);

    // The two offers share a centred row, so the coin offer stands in the middle when no video is offered.
    GameObject* offers = UiBuilder::Box("Offers", body, {0, 80}, {560, 110});
    auto* row = offers->AddComponent<engine::HorizontalLayoutGroup>();
    // Two offers of 260 and the gap of 40 add up to the row's 560. Widening any of them means
    // widening the Offers box too.
    row->SetSpacing(40);
    // The layout only places the buttons; with size control and expansion off they keep their own
    // 260 by 110. It also decides their positions, so the {0, 0} given to each is just a
    // placeholder.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    engine::Button* buy = BoundButton::Make(panel, offers, "button_primary", "+5 cards", {0, 0}, {260, 110},
                                            [](UIAddMoves& p) { p.OnButtonAddMovesTaped(); });
    UiBuilder::Sprite("icon_coin", buy->gameObject(), {-70, -70}, {44, 44});
    // Coin and price hang below the button but are its children, so they move with it when the row
    // is centred again.
    panel.textAddMovePrice = Ref<Text>(Label(buy->gameObject(), "180", {20, -70}, {140, 44}, Text::kSmallSize));
    engine::Button* video = BoundButton::Make(panel, offers, "button_green", "+3 cards", {0, 0}, {260, 110},
                                              [](UIAddMoves& p) { p.OnButtonWatchTaped(); });
    UiBuilder::Sprite("icon_video", video->gameObject(), {0, -70}, {50, 50});
    // The whole button object is kept, so hiding it takes its video icon along and frees its place
    // in the row.
    panel.objAddByVideo = Ref<GameObject>(video->gameObject());

    engine::Button* wheel = BoundButton::Make(panel, body, "button_secondary", "Win moves wheel", {0, -70}, {400, 90},
                                  [](UIAddMoves& p) { p.OnButtonWinCardsTaped(); });
    panel.buttonWinMoves = Ref<engine::Button>(wheel);
    // Starts empty; the panel writes the text through this Ref.
    panel.textNextFreeSpin = Ref<Text>(Label(body, "", {0, -135}, {520, 40}, Text::kSmallSize));

    // Both give-up buttons share one handler, so the wide and the small one can't drift apart in
    // what they do.
    auto giveUp = [](UIAddMoves& p) { p.OnButtonEndGameTaped(); };
    panel.objEndGame = Ref<GameObject>(BoundButton::Make(panel, body, "button_red", "Give up", {0, -250}, kButton, giveUp)->gameObject());
    // The wide button spans x -140 to 140 and this one -280 to -60, at the same height. They
    // overlap, so only one of the two should be visible at a time.
    panel.objEndGameSmall =
        Ref<GameObject>(BoundButton::Make(panel, body, "button_red", "Give up", {-170, -250}, kSmallButton, giveUp)->gameObject());

    // The box covers y -95 to -225 and so lies over the free spin line at -135 while it is shown.
    GameObject* check = UiBuilder::Sliced("panel_inset", body, {0, -160}, {560, 130}, "objDoubleCheck")->gameObject();
    panel.objDoubleCheck = Ref<GameObject>(check);
    // This line fills the same box as the two lines below, so it is an alternative to them and
    // each has its own Ref to be switched by.
    panel.textLoseALife = Ref<GameObject>(Label(check, "Give up and lose a life? Tap again.", {0, 0}, {520, 110})->gameObject());
    panel.textClose = Ref<GameObject>(Label(check, "So close!", {0, 30}, {520, 50})->gameObject());
    Text* clear = Label(check, "", {0, -25}, {520, 50});
    // Rich text lets the panel use markup inside the line, such as a coloured number.
    clear->SetRichText(true);
    panel.textClear = Ref<Text>(clear);
}

void QuitLevelPanel(UIQuitLevel& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 440});
    PanelTemplate::Title(body, "Quit level?");
    PanelTemplate::CloseButton(body, panel);
    UiBuilder::Sprite("icon_heart", body, {0, 50}, {110, 110});
    Label(body, "You will lose a life.", {0, -40}, {480, 60});
    BoundButton::Make(panel, body, "button_red", "Quit", {0, -140}, kButton, [](UIQuitLevel& p) { p.OnButtonOkTaped(); });
}

// ---- first-win celebrations ----

void PassedFirstPanel(UIPassedFirst& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 520});
    // The title is made without text and handed to the result, which holds both the title and the
    // stars.
    panel.result.textTitle = Ref<Text>(PanelTemplate::Title(body));
    Label(body, "Passed on the first try!", {0, 150}, {480, 60});
    ResultStars(panel.result, body, 10);
    BoundButton::Make(panel, body, "button_primary", "Continue", {0, -160}, kButton, [](UIPassedFirst& p) { p.Close(); });
}

void LevelCompletedPanel(UILevelCompleted& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 520});
    panel.result.textTitle = Ref<Text>(PanelTemplate::Title(body));
    Label(body, "Level completed!", {0, 150}, {480, 60});
    ResultStars(panel.result, body, 10);
    auto* content = body->AddComponent<UILevelCompletedContent>();
    // Panel and content each hold a Ref to the other, so both links have to be set here before
    // either side uses them.
    content->uILevelCompleted = Ref<UILevelCompleted>(&panel);
    panel.content = Ref<UILevelCompletedContent>(content);
    // The whole body is the tap area that hurries the celebration on.
    auto* tap = body->AddComponent<engine::Button>();
    // The tap handler holds a Ref rather than the raw pointer, so a tap that comes after the
    // content is gone does nothing.
    Ref<UILevelCompletedContent> ref(content);
    tap->onClick.Add(tap, [ref] {
        if (auto* c = ref.Get()) c->OnButtonFinishTaped();
    });
}

// ---- level end ----

void WinGroup(UIGameEnd& panel, GameObject* body) {
    GameObject* group = Group(body, "objType0");
    panel.objTypes[UIGameEnd::kWin] = Ref<GameObject>(group);
    // The holder hangs on the body, not on the win group. Inside the group, hiding it would
    // disable GameEndWinPoints, whose OnDisable drops the pouring in progress.
    GameObject* holder = UiBuilder::Box("gameEndWinPoints", body, {0, 0}, {1, 1});
    auto* points = holder->AddComponent<GameEndWinPoints>();
    panel.gameEndWinPoints = Ref<GameEndWinPoints>(points);
    for (int i = 0; i < GameEndWinPoints::kStars; ++i) {
        const float x = static_cast<float>(i - 1) * 140;
        // The unlit star stays in place as a backdrop. Only the lit one on top goes into
        // transformStars, so hiding those leaves three empty slots to land on.
        UiBuilder::Sprite("icon_star_off", group, {x, 300 + (i == 1 ? 30.0f : 0.0f)}, {120, 120})->SetRaycastTarget(false);
        auto* star = UiBuilder::Sprite("icon_star", group, {x, 300 + (i == 1 ? 30.0f : 0.0f)}, {120, 120});
        star->SetRaycastTarget(false);
        points->transformStars[i] = Ref<GameObject>(star->gameObject());
    }
    // The order must match the values array in GameEndWinPoints::ShowSequence: level, time, then
    // win points.
    const char* names[GameEndWinPoints::kLines] = {"Level points", "Time points", "Win points"};
    for (int i = 0; i < GameEndWinPoints::kLines; ++i) {
        // Rows are 70 apart, at y 150, 80 and 10; with a height of 60 that leaves gaps of 10.
        GameObject* line = UiBuilder::Sliced("panel_inset", group, {0, 150 - 70.0f * i}, {520, 60})->gameObject();
        Label(line, names[i], {-110, 0}, {280, 50})->SetAlignment(engine::TextAnchor::MiddleLeft);
        Text* value = Label(line, "0", {150, 0}, {200, 50}, Text::kButtonSize);
        points->transformsPointItems[i] = Ref<GameObject>(line);
        points->textItemPoints[i] = Ref<Text>(value);
    }
    GameObject* piggy = UiBuilder::Box("objPiggyBank", group, {-200, -110}, {160, 100});
    // The pig has to be a child of this box: FlyPiggyGem puts its gem under the pig's parent and
    // aims at {-50, 50}, which is close to the pig at {-40, 0}.
    GameObject* pig = UiBuilder::Sprite("icon_gem", piggy, {-40, 0}, {70, 70}, "sgPiggy")->gameObject();
    points->objPiggyBank = Ref<GameObject>(piggy);
    points->sgPiggy = Ref<GameObject>(pig);
    points->textPiggyBank = Ref<Text>(Label(piggy, "0", {35, 0}, {100, 50}));
    // The points balance and the rank box below are children of the body, so they stay visible
    // when the panel changes from one group to another.
    GameObject* total = UiBuilder::Box("TotalPointsItem", body, {-30, -110}, {160, 80});
    auto* balance = total->AddComponent<TotalPointsItem>();
    GameObject* icon = UiBuilder::Sprite("icon_star", total, {-50, 0}, {50, 50})->gameObject();
    balance->transformParticleAdd = Ref<GameObject>(icon);
    balance->text = Ref<Text>(Label(total, "0", {25, 0}, {100, 50}, Text::kBodySize));
    GameObject* rank = UiBuilder::Box("objUserAvatar", body, {170, -110}, {220, 110});
    panel.objUserAvatar = Ref<GameObject>(rank);
    UserLevel::Build(rank);
    // Star fragments are moved under this box and fly to its centre.
    points->transformRankFragmentEnd = Ref<GameObject>(rank);
    // Only a position: the 1 by 1 box draws nothing and marks where the poured points take off.
    points->pointAnimationStarPos = Ref<GameObject>(UiBuilder::Box("pointAnimationStarPos", group, {0, 80}, {1, 1}));
    engine::Button* ok = BoundButton::Make(*points, group, "button_primary", "OK", {0, -250}, kButton,
                               [](GameEndWinPoints& p) { p.OnButtonOKTaped(); });
    points->buttonOK = Ref<engine::Button>(ok);
}

void ResultGroup(UIGameEnd& panel, GameObject* body) {
    GameObject* group = Group(body, "objType1");
    panel.objTypes[UIGameEnd::kWinResult] = Ref<GameObject>(group);
    ResultStars(panel.result, group, 260);
    Label(group, "Well done!", {0, 120}, {480, 60}, Text::kTitleSize);
    engine::Button* twice = BoundButton::Make(panel, group, "button_green", "Double points", {0, -20}, {360, 100},
                                  [](UIGameEnd& p) { p.OnButtonWinDoublePointsTaped(); });
    UiBuilder::Sprite("icon_video", twice->gameObject(), {-140, 0}, {50, 50});
    // The same button is kept twice, as a Button for its interactable state and as an object for
    // showing and hiding.
    panel.buttonWinDouble = Ref<engine::Button>(twice);
    panel.buttonWinWatch = Ref<GameObject>(twice->gameObject());
    BoundButton::Make(panel, group, "button_secondary", "Retry", {-150, -250}, kSmallButton, [](UIGameEnd& p) { p.OnButtonRetryTaped(); });
    engine::Button* next = BoundButton::Make(panel, group, "button_primary", "Next", {150, -250}, kSmallButton,
                                 [](UIGameEnd& p) { p.OnButtonNextTaped(); });
    panel.buttonWinNext = Ref<GameObject>(next->gameObject());
    engine::Button* share = BoundButton::Make(panel, group, "button_blue", "Share", {0, -130}, kSmallButton, [](UIGameEnd&) {});
    panel.buttonWinShare = Ref<GameObject>(share->gameObject());
    // The chest of the level just won, once the chests' templates are registered: a tenth
    // level's chest opens from here.
    if (!engine::Resources::Has(LevelChestItem::kTemplate)) return;
    // The return above leaves the function while the template isn't registered, so anything added
    // to the group after this point would be missing then. New parts belong before the check.
    if (GameObject* chest = engine::Resources::Instantiate(LevelChestItem::kTemplate, group)) {
        chest->transform().SetLocalPosition({245, -115, 0});
        chest->transform().SetLocalScale(0.8f);
    }
}

void FailedGroup(UIGameEnd& panel, GameObject* body) {
    GameObject* group = Group(body, "objType2");
    panel.objTypes[UIGameEnd::kFailed] = Ref<GameObject>(group);
    UiBuilder::Sprite("icon_heart", group, {0, 250}, {130, 130})->SetRaycastTarget(false);
    Label(group, "Level failed", {0, 120}, {480, 60}, Text::kTitleSize);
    engine::Button* claim = BoundButton::Make(panel, group, "button_green", "Free points", {0, -20}, {360, 100},
                                  [](UIGameEnd& p) { p.OnButtonClaimFreebiesTaped(); });
    UiBuilder::Sprite("icon_video", claim->gameObject(), {-140, 0}, {50, 50});
    // Kept as a Button, so the panel can block further taps on the offer.
    panel.ButtonFailedClaim = Ref<engine::Button>(claim);
    BoundButton::Make(panel, group, "button_secondary", "Close", {-150, -250}, kSmallButton,
          [](UIGameEnd& p) { p.OnButtonFailedCloseTaped(); });
    BoundButton::Make(panel, group, "button_primary", "Retry", {150, -250}, kSmallButton, [](UIGameEnd& p) { p.OnButtonRetryTaped(); });
    // The way to the quests, once their templates are registered.
    if (!engine::Resources::Has(QuestItemsInLosePanel::kTemplate)) return;
    // The quests also come last in their group, as the return above skips whatever follows it.
    if (GameObject* quests = engine::Resources::Instantiate(QuestItemsInLosePanel::kTemplate, group))
        quests->transform().SetLocalPosition({0, -135, 0});
}

void GameEndPanel(UIGameEnd& panel) {
    constexpr Vec2 kBody{640, 1000};
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    panel.result.textTitle = Ref<Text>(PanelTemplate::Title(body));
    // The garden's window rests on the panel's top edge rather than over its title bar, which names the level.
    constexpr Vec2 kTop{600, 104};
    // Works out to 500 + 10 + 52 = 562. The window's lower edge is then at 510, 10 above the
    // body's top edge at 500.
    constexpr float kTopY = kBody.y / 2 + 10 + kTop.y / 2;
    panel.TransformTop = Ref<GameObject>(UiBuilder::Box("TransformTop", body, {0, kTopY}, kTop));
    panel.transformCoinsIcon =
        Ref<GameObject>(UiBuilder::Sprite("icon_cash", body, {-250, kTopY}, {60, 60})->gameObject());
    // The three groups fill the same area of the body. Each builder stores its group in its own
    // objTypes slot, by which the panel can tell them apart.
    WinGroup(panel, body);
    ResultGroup(panel, body);
    FailedGroup(panel, body);
}

} // namespace

// The class given in angle brackets must be the one its builder takes, and each pair needs its own
// UIPanelType, the key by which panels are opened. The chest and quest templates are looked up
// while the level end panel is being built, so they must be registered before that.
void LevelEndTemplates::Register() {
    PanelTemplate::Register<UIAddMoves>(UIPanelType::UIAddMoves, AddMovesPanel);
    PanelTemplate::Register<UIQuitLevel>(UIPanelType::UIQuitLevel, QuitLevelPanel);
    PanelTemplate::Register<UIPassedFirst>(UIPanelType::UIPassedFirst, PassedFirstPanel);
    PanelTemplate::Register<UILevelCompleted>(UIPanelType::UILevelCompleted, LevelCompletedPanel);
    PanelTemplate::Register<UIGameEnd>(UIPanelType::UIGameEnd, GameEndPanel);
}
