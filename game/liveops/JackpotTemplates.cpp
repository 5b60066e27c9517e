/*
 * Builds the jackpot board panel and the entry widget out of engine widgets, and hands the panel
 * references to the parts it will change later. JackpotPanel runs the builders from the top down:
 * header, board, drop button. Inside Board the ball comes first, because its component supplies
 * the PinballBoard layout that the walls, pegs, obstacles and slots are placed by. Sizes drawn
 * here are often larger than the shapes the layout describes, so a change of look belongs here and
 * a change of play in the layout.
 */
#include "game/liveops/JackpotTemplates.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/liveops/Bonus.h"
#include "game/liveops/JackpotItem.h"
#include "game/liveops/UIIconball.h"
#include "game/liveops/UIJackpot.h"
#include "game/liveops/UIPinball.h"

using engine::GameObject;
using engine::Image;
using engine::PaletteRole;
using engine::Ref;
using engine::Text;
using engine::UiBuilder;
using engine::Vec2;

namespace {

// Card texts.
constexpr int kTitleText = 215, kChanceText = 216, kWinnerText = 218, kCostText = 220, kFreeText = 221,
              kDropText = 222;

// Positions inside the body count from its middle, so x runs from -348 to 348 and y from -610 to
// 610.
constexpr Vec2 kBody{696, 1220};
constexpr float kHeaderY = 470, kWinnerY = 385;
// The backdrop reaches 10 units past the playing field on the left and right, and 5 at the top and
// bottom.
constexpr Vec2 kBoardArea{2 * PinballBoard::kHalfWidth + 20, PinballBoard::kHeight + 10};
constexpr float kBoardY = -65;
constexpr float kDropY = -522;
constexpr Vec2 kDropButton{300, 84};
constexpr float kWallThickness = 8;

// The icon over each bin's label, by prize - 1.
constexpr std::array<const char*, 7> kPrizeIcons = {"jackpot_ball",   "icon_boost",       "icon_coin", "icon_booster",
                                                    "icon_booster_wild", "icon_coin",     "icon_boost"};

// Turns a member function of the panel into a click callback. The callback holds a Ref and asks it
// on each click, so a click that finds no panel does nothing instead of calling through a dead
// pointer.
template <class F>
std::function<void()> Call(UIJackpot& panel, F handler) {
    return [owner = Ref<UIJackpot>(&panel), handler] {
        if (UIJackpot* p = owner.Get()) (p->*handler)();
    };
}

// A decoration that takes no taps. Icons laid over a button rely on this: with the raycast left
// on, they would catch the tap in the button's place.
Image* Picture(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size, const std::string& name = {}) {
    Image* image = UiBuilder::Sprite(sprite, parent, pos, size, name);
    image->SetRaycastTarget(false);
    return image;
}

// Text that leaves taps to whatever lies under it, with best fit on because translated strings
// differ in length. An empty text is a placeholder, filled by a card text or through a reference
// kept by the panel.
Text* Caption(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize, PaletteRole colour) {
    Text* t = PanelChrome::Label(parent, text, pos, size, fontSize, colour);
    t->SetBestFit(true, 12);
    t->SetRaycastTarget(false);
    return t;
}

Text* OnButton(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    Text* t = Caption(parent, text, pos, size, fontSize, PaletteRole::TextOnButton);
    UiBuilder::Outlined(t);
    return t;
}

// A straight piece of wall between two board points.
void Wall(GameObject* origin, Vec2 a, Vec2 b) {
    // Worked through for a = (0, 0) and b = (30, 40): d is (30, 40), the length 50, the centre
    // (15, 20), the sprite 58 by 8 and the turn about 53 degrees.
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The extra thickness lets each end stick out by 4 units, so pieces that meet at a corner
    // overlap instead of leaving a notch.
    Image* wall = Picture("jackpot_wall", origin, (a + b) * 0.5f, {length + kWallThickness, kWallThickness});
    // The sprite lies along the x axis before it is turned; atan2 gives radians and the rotation
    // is in degrees.
    wall->transform().SetLocalRotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>);
}

// Makes a one-shot burst: with a rate of 0 and no looping, the single burst of `count` at time 0
// is all that one play emits. Nothing is played here; the caller keeps the reference for that.
engine::ParticleEmitter* Sparks(GameObject* parent, const std::string& name, Vec2 pos, int count, PaletteRole colour) {
    auto* sparks = UiBuilder::Box(name, parent, pos, {10, 10})->AddComponent<engine::ParticleEmitter>();
    sparks->SetSprite("icon_star");
    sparks->SetLooping(false);
    sparks->SetDuration(0.5f);
    sparks->SetRate(0);
    sparks->AddBurst(0, count);
    sparks->SetLifetime(0.4f, 0.8f);
    sparks->SetSpeed(120, 320);
    sparks->SetDirection(90, 180);
    sparks->SetStartSize(10, 20);
    sparks->SetEndSize(0.2f);
    sparks->SetColors(engine::Palette::Of(colour), engine::Palette::Of(PaletteRole::Star));
    sparks->SetRaycastTarget(false);
    return sparks;
}

void Header(UIJackpot& panel, GameObject* body) {
    engine::Button* shop = PanelTemplate::IconButton(body, "panel_inset", {-222, kHeaderY}, {200, 76},
                                                     Call(panel, &UIJackpot::ButtonEnterGemsShop));
    // The button's own image becomes the plate behind the coin count. Sliced drawing keeps its
    // corners in shape at 200 by 76.
    auto* plate = shop->gameObject()->GetComponent<Image>();
    plate->SetType(Image::Type::Sliced);
    panel.goldButtonImg = Ref<Image>(plate);
    Picture("icon_coin", shop->gameObject(), {-66, 0}, {56, 56});
    Picture("icon_plus", shop->gameObject(), {76, 0}, {40, 40});
    Text* coins = Caption(shop->gameObject(), "", {4, 0}, {100, 56}, Text::kBodySize, PaletteRole::TextOnPanel);
    coins->SetBold(true);
    panel.goldCount = Ref<Text>(coins);
    PanelTemplate::CardText(Caption(body, "", {104, kHeaderY}, {430, 64}, Text::kBodySize, PaletteRole::TextOnPanel),
                            kChanceText)
        ->SetBold(true);

    GameObject* winner = UiBuilder::Sliced("panel_inset", body, {0, kWinnerY}, {640, 96}, "winner")->gameObject();
    Image* frame = Picture("circle", winner, {-268, 0}, {80, 80});
    frame->SetColor(engine::Palette::Of(PaletteRole::Coin));
    // The 70-unit avatar sits in the 80-unit circle, which leaves a 5-unit gold ring around it.
    // Avatar 0 is only the picture it starts with.
    panel.winnerIcon = Ref<Image>(Picture(std::string(JackpotTemplates::kAvatarPrefix) + "0", frame->gameObject(),
                                          {0, 0}, {70, 70}, "winnerIcon"));
    // Entry i must be the avatar numbered i, since a winner's icon is kept as a number. The loop
    // appends, so the header may be built only once per panel.
    for (int i = 0; i < JackpotTemplates::kAvatars; ++i)
        panel.userIcons.push_back(JackpotTemplates::kAvatarPrefix + std::to_string(i));
    PanelTemplate::CardText(Caption(winner, "", {-100, 24}, {240, 36}, Text::kSmallSize, PaletteRole::TextOnPanel),
                            kWinnerText);
    Text* name = Caption(winner, "", {-100, -14}, {240, 40}, Text::kBodySize, PaletteRole::TextOnPanel);
    name->SetBold(true);
    panel.winnerName = Ref<Text>(name);
    panel.time = Ref<Text>(Caption(winner, "", {60, -14}, {120, 36}, Text::kSmallSize, PaletteRole::TextOnPanel));

    engine::Button* like = PanelTemplate::Button(winner, "button_primary", "", {222, 12}, {170, 56},
                                                 Call(panel, &UIJackpot::ButtonGood));
    Picture("icon_heart", like->gameObject(), {0, 0}, {40, 40});
    panel.goodBtn = Ref<engine::Button>(like);
    UiBuilder::Sliced("bar_back", winner, {222, -30}, {170, 16});
    // The fill has the place and size of the bar's back and is made after it, so it covers the
    // back as it grows. It begins empty.
    Image* fill = UiBuilder::Sliced("bar_fill_gold", winner, {222, -30}, {170, 16}, "slider");
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    panel.slider = Ref<Image>(fill);
}

// An outline of n points gives n - 1 pieces. The last point is not joined to the first, so a
// closed shape has to repeat its first point. Writing the test as k + 1 < size also keeps an empty
// outline from wrapping below zero.
void Walls(GameObject* origin, const PinballBoard& board) {
    const auto& outlines = board.Outlines();
    // The first outline is the board's frame, which the backdrop already draws.
    for (size_t i = 1; i < outlines.size(); ++i)
        for (size_t k = 0; k + 1 < outlines[i].size(); ++k) Wall(origin, outlines[i][k], outlines[i][k + 1]);
}

// The panel's list and the ball's list are filled in the layout's order, so index i means the same
// peg in all three. Keep that order when changing the loop.
void Pegs(UIJackpot& panel, UIPinball& ball, GameObject* origin, const PinballBoard& board) {
    for (size_t i = 0; i < board.Pegs().size(); ++i) {
        // The picture is 10 units wider than the peg itself: a radius of 12 is drawn 34 across.
        const float size = 2 * board.PegRadius(static_cast<int>(i)) + 10;
        Image* image = Picture("jackpot_peg_off", origin, board.Pegs()[i], {size, size}, "peg" + std::to_string(i));
        auto* peg = image->gameObject()->AddComponent<UIIconball>();
        peg->image = Ref<Image>(image);
        panel.uIIconballs.emplace_back(peg);
        ball.pegs.emplace_back(peg);
    }
}

// Obstacle 0 of the layout is the bar and obstacle 1 the triangle. The panel gets the objects
// themselves, not just their images.
void Obstacles(UIJackpot& panel, GameObject* origin, const PinballBoard& board) {
    const Vec2 bar = PinballBoard::kBarHalfSize * 2;
    panel.box = Picture("jackpot_bar", origin, board.ObstaclePosition(0), bar, "box")->gameObject()->ref();
    // The triangle's sprite has its centre at the triangle's centroid.
    const float r = PinballBoard::kTriangleSide / std::numbers::sqrt3_v<float>;
    // r is the distance from the centroid to a corner, so a square of 2r holds the triangle at any
    // turn. A side of 60 gives r of about 34.6 and a sprite about 69 across.
    panel.triangle =
        Picture("jackpot_triangle", origin, board.ObstaclePosition(1), {2 * r, 2 * r}, "triangle")->gameObject()->ref();
}

// The box has exactly the size given by `half`; the pictures inside may reach beyond it. `slot`
// indexes the prize table unchecked, so it must lie within the board's slots.
Bonus* Slot(GameObject* parent, int slot, Vec2 pos, Vec2 half) {
    const BonusType prize = PinballBoard::kSlotPrizes[static_cast<size_t>(slot)];
    const bool jackpot = prize == BonusType::Jackpot;
    GameObject* go = UiBuilder::Box("bonus" + std::to_string(slot), parent, pos, half * 2);
    auto* bonus = go->AddComponent<Bonus>();
    bonus->bonusType = prize;
    if (jackpot) {
        // Drawn a little larger than what the ball must touch, with its label riding above it.
        Picture("jackpot_slot_jackpot", go, {0, 0}, {half.x * 2 + 14, half.y * 2 + 12});
        Text* label = OnButton(go, "", {0, 20}, {70, 20}, 16);
        label->SetColor(engine::Palette::Of(PaletteRole::Coin));
        bonus->bounsText = Ref<Text>(label);
        return bonus;
    }
    // The sprite is chosen by the prize's number, not the slot's place, so slots with equal prizes
    // look alike. It reaches 1 unit below the box and 29 above it, leaving room for the icon.
    Picture("jackpot_slot_" + std::to_string(static_cast<int>(prize)), go, {0, 14}, {half.x * 2, half.y * 2 + 30});
    // The table starts at prize 1, so a slot's prize must be 1 to 7; a prize of 0 would index far
    // outside it.
    Picture(kPrizeIcons[static_cast<size_t>(prize) - 1], go, {0, 20}, {30, 30});
    bonus->bounsText = Ref<Text>(OnButton(go, "", {0, -6}, {half.x * 2, 24}, Text::kSmallSize));
    return bonus;
}

void Slots(UIJackpot& panel, UIPinball& ball, GameObject* origin, const PinballBoard& board) {
    GameObject* row = UiBuilder::Box("slots", origin, PinballBoard::kSlotRowOrigin, {0, 0});
    for (int i = 0; i < PinballBoard::kSlots; ++i) {
        // The layout gives board positions, while children of the row are placed relative to it.
        // With the row at y = -700, a slot centred at (100, -700) goes to (100, 0).
        const Vec2 at = board.SlotCentre(i) - PinballBoard::kSlotRowOrigin;
        Bonus* bonus = Slot(row, i, at, board.SlotHalfSize(i));
        panel.Bonuses.emplace_back(bonus);
        // Slot i of the layout is slot i for the ball, and the same loop gives the panel its list
        // in that order.
        ball.slots[static_cast<size_t>(i)] = Ref<Bonus>(bonus);
        if (i == PinballBoard::kJackpotSlot) ball.bonusJackpot = Ref<Bonus>(bonus);
    }
    // These two bursts hang on the field rather than the row, so they stay put if the row moves.
    panel.collisionEffect = Ref<engine::ParticleEmitter>(
        Sparks(origin, "collisionEffect", {-160, -760}, 16, PaletteRole::Coin));
    panel.collisionEffect1 = Ref<engine::ParticleEmitter>(
        Sparks(origin, "collisionEffect1", {160, -760}, 16, PaletteRole::Coin));
}

void Board(UIJackpot& panel, GameObject* body) {
    GameObject* area = UiBuilder::Sliced("jackpot_board", body, {0, kBoardY}, kBoardArea, "board")->gameObject();
    // Board units from the top middle of the playing field.
    GameObject* origin = UiBuilder::Box("field", area, {0, PinballBoard::kHeight / 2}, {0, 0});
    // Made before the board's parts because they need its component's layout; that puts it lowest
    // among them, which the last line of this function undoes.
    GameObject* ballObject =
        Picture("jackpot_ball", origin, PinballBoard::kBallStart,
                {2 * PinballBoard::kBallRadius, 2 * PinballBoard::kBallRadius}, "uIPinball")
            ->gameObject();
    auto* ball = ballObject->AddComponent<UIPinball>();
    panel.uIPinball = Ref<UIPinball>(ball);
    const PinballBoard& board = ball->Board();
    Walls(origin, board);
    Pegs(panel, *ball, origin, board);
    Obstacles(panel, origin, board);
    Slots(panel, *ball, origin, board);
    // This burst stays at the ball's start, whereas the next one is a child of the ball and
    // travels with it.
    ball->playGameEffect = Ref<engine::ParticleEmitter>(
        Sparks(origin, "playGameEffect", PinballBoard::kBallStart, 12, PaletteRole::BlueGem));
    ball->collisionEffect =
        Ref<engine::ParticleEmitter>(Sparks(ballObject, "collisionEffect", {0, 0}, 10, PaletteRole::Coin));
    ballObject->SetAsLastSibling(); // over the board's parts
}

// The button has two faces in the same place, one for a paid drop and one for a free drop. Both
// are built and neither is hidden here, so the panel must keep just one active or their texts
// overlap.
void DropButton(UIJackpot& panel, GameObject* body) {
    engine::Button* drop =
        PanelTemplate::Button(body, "button_primary", "", {0, kDropY}, kDropButton, Call(panel, &UIJackpot::ButtonDrop));
    GameObject* go = drop->gameObject();
    panel.dropButton = Ref<Image>(go->GetComponent<Image>());
    panel.cropBtn = Ref<Image>(Picture("jackpot_ball", go, {-112, 0}, {48, 48}, "cropBtn"));

    GameObject* paid = UiBuilder::Box("crop", go, {20, 0}, {220, 80});
    PanelTemplate::CardText(OnButton(paid, "", {-50, 18}, {110, 34}, Text::kSmallSize), kCostText);
    Picture("icon_coin", paid, {-74, -16}, {32, 32});
    panel.dropCount = Ref<Text>(OnButton(paid, "", {-30, -16}, {60, 34}, Text::kSmallSize));
    PanelTemplate::CardText(OnButton(paid, "", {56, 0}, {110, 60}, Text::kButtonSize), kDropText);
    panel.crop = paid->ref();

    GameObject* free = UiBuilder::Box("free", go, {20, 0}, {220, 80});
    PanelTemplate::CardText(OnButton(free, "", {-50, 18}, {110, 34}, Text::kSmallSize), kFreeText);
    panel.freeCount = Ref<Text>(OnButton(free, "", {-50, -16}, {110, 34}, Text::kSmallSize));
    PanelTemplate::CardText(OnButton(free, "", {56, 0}, {110, 60}, Text::kButtonSize), kDropText);
    panel.free = free->ref();
}

void JackpotPanel(UIJackpot& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
    // Puts the close button 8 units inside the body's right edge: a button 60 wide would be
    // centred at 348 - 30 - 8 = 310.
    const Vec2 exitPos{kBody.x / 2 - PanelTemplate::kCloseButton.x / 2 - 8, PanelChrome::TitleY(kBody)};
    engine::Button* exit =
        PanelTemplate::IconButton(body, "icon_close", exitPos, PanelTemplate::kCloseButton, Call(panel, &UIJackpot::OnExitButton));
    panel.exitButtonImg = Ref<Image>(exit->gameObject()->GetComponent<Image>());
    Header(panel, body);
    Board(panel, body);
    DropButton(panel, body);
}

} // namespace

void JackpotTemplates::Register() { PanelTemplate::Register<UIJackpot>(UIPanelType::UIJackpot, JackpotPanel); }

// The widget becomes a child of the button and copies its size at this moment, so the button must
// have its final size before the call.
GameObject* JackpotTemplates::AddEntry(engine::Button& button) {
    GameObject* row = button.gameObject();
    const Vec2 size = row->transform().size();
    GameObject* go = UiBuilder::Box("JackpotItem", row, {0, 0}, size);
    auto* item = go->AddComponent<JackpotItem>();
    // The references are set after the component is added, so JackpotItem cannot count on them
    // while it is being added.
    item->buttonOpen = Ref<engine::Button>(&button);
    // The badge overhangs the top right corner by 8 units each way: on a 300 by 100 button its
    // centre is (138, 38).
    GameObject* badge = Picture("circle", go, {size.x / 2 - 12, size.y / 2 - 12}, {40, 40}, "objTips")->gameObject();
    badge->GetComponent<Image>()->SetColor(engine::Palette::Of(PaletteRole::Warning));
    OnButton(badge, "!", {0, 0}, {40, 40}, Text::kSmallSize);
    item->objTips = badge->ref();
    GameObject* frame = UiBuilder::Sliced("panel_inset", go, {size.x / 2 - 90, -size.y / 2 + 4}, {150, 40}, "countdown")
                            ->gameObject();
    // This frame is not made by Picture, so its raycast is turned off by hand; otherwise the
    // countdown would catch taps meant for the button.
    frame->GetComponent<Image>()->SetRaycastTarget(false);
    item->textLeftTime = Ref<Text>(Caption(frame, "", {0, 0}, {140, 34}, Text::kSmallSize, PaletteRole::TextOnPanel));
    return go;
}
