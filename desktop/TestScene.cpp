/*
 * Build makes one canvas and fills it in a single pass, with the helpers above it each adding one
 * block under the same root. The sky goes in first and the star burst last, since later siblings
 * draw over earlier ones. The services start before the HUD, whose coin counter subscribes to
 * DataManager. Blocks are placed by anchors and offsets, and inside them layout groups position
 * the children, which is why many children are created at position zero.
 */
#include "desktop/TestScene.h"

#include "desktop/CheckBurst.h"
#include "desktop/CheckRowList.h"
#include "desktop/ClockLabel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/art/PanelPainter.h"
#include "game/app/AudioManager.h"
#include "game/app/DataManager.h"
#include "game/app/InAppPurchaseItem.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/TimeManager.h"
#include "game/app/VideoResquet.h"

using namespace engine;

namespace {

using Ui = UiBuilder;

Image* Sprite(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size) {
    return Ui::Sprite(sprite, parent, pos, size);
}

// Takes the string before the parent, the reverse of Ui::Label, so arguments must be swapped when
// a call moves from one to the other.
Text* Label(const std::string& s, GameObject* parent, Vec2 pos, Vec2 size, int fontSize, PaletteRole colour) {
    return Ui::Label(parent, s, pos, size, fontSize, colour);
}

// Shows the coin balance and follows its changes until the label goes away.
class CoinCounter : public Component {
public:
    explicit CoinCounter(Text* text) : label(text) {}
    // Not owned. BuildHud puts the counter on the text's own object, so the two share one
    // lifetime.
    Text* label;

protected:
    void OnEnable() override {
        // The subscription reports later changes only, so the Refresh after it is what shows the
        // balance held at this moment.
        m_token = DataManager::Instance().actionCoinsChange.Add(this, [this] { Refresh(); });
        Refresh();
    }
    // Undoes the subscription of the last OnEnable. Without it, turning the label off and on would
    // leave two handlers, and a handler could outlive the component whose pointer it captured.
    void OnDisable() override { DataManager::Instance().actionCoinsChange.Remove(m_token); }

private:
    void Refresh() { label->SetText(std::to_string(DataManager::Instance().GetCoinsCount())); }
    int m_token = 0;
};

// A button in the game's chrome that clicks as it is tapped.
Button* ActionButton(const std::string& sprite, const std::string& caption, GameObject* parent,
                     std::function<void()> onTap) {
    // The position is zero because the row's layout group places the button; the 300 by 100 size
    // counts, since that group leaves sizes alone.
    return PanelChrome::AddButton(parent, sprite, caption, {0, 0}, {300, 100}, [onTap = std::move(onTap)] {
        // Without an audio manager the tap is silent but still runs its action.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
        onTap();
    });
}

// The services that live for the whole process, as the loader creates them.
void StartServices() {
    DataManager::Instance();
    TimeManager::CreatTimeManager();
    AudioManager::CreatAudioManager();
    SystemNotify::Create();
}

// A row laid out by a horizontal group: children keep their own sizes.
GameObject* Row(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size, float spacing,
                TextAnchor align) {
    GameObject* row = Ui::Pinned(name, parent, anchor, offset, size);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // The group neither resizes nor stretches its children, so every child has to arrive with its
    // real size; the group only spaces and aligns them.
    group->SetChildControlSize(false, false);
    group->SetChildForceExpand(false, false);
    group->SetSpacing(spacing);
    group->SetChildAlignment(align);
    return row;
}

// HUD numbers are bold with an outline.
Text* HudLabel(GameObject* parent, const std::string& name, Vec2 size, TextAnchor align) {
    Text* t = Label("", parent, {0, 0}, size, Text::kBodySize, PaletteRole::TextOnButton);
    // Ui::Label takes no object name, so the name is set afterwards.
    t->gameObject()->SetName(name);
    t->SetAlignment(align);
    Ui::Outlined(t);
    return t;
}

// Coins pinned to the upper-left corner, the clock to the upper-right one.
void BuildHud(GameObject* root) {
    const float m = UICoordinates::kSafeMargin;
    // The icon, the gap and the label fill the row exactly: 64 + 8 + 188 = 260. A wider label
    // would overflow it.
    GameObject* left = Row("hud_coins", root, {0, 1}, {m, -m}, {260, 72}, 8, TextAnchor::MiddleLeft);
    Sprite("icon_coin", left, {0, 0}, {64, 64});
    Text* coins = HudLabel(left, "coins", {188, 64}, TextAnchor::MiddleLeft);
    coins->gameObject()->AddComponent<CoinCounter>(coins);

    // Here the children take 56 + 8 + 150 = 214 of the 260 units. The right alignment puts the
    // spare 46 on the inner side, so the clock stays against its corner.
    GameObject* right = Row("hud_clock", root, {1, 1}, {-m, -m}, {260, 72}, 8, TextAnchor::MiddleRight);
    Sprite("icon_clock", right, {0, 0}, {56, 56});
    Text* clock = HudLabel(right, "clock", {150, 64}, TextAnchor::MiddleLeft);
    clock->gameObject()->AddComponent<ClockLabel>(clock);
}

// The two panels under the HUD, side by side.
constexpr float kPanelsTop = 120, kPanelsHeight = 550, kPanelsGap = 24;

// Every script the game's texts use, one to a line, in a panel hung from the
// top over the left half.
void BuildScripts(GameObject* root) {
    // Created with no size, because the anchors and offsets below define the rectangle.
    Image* panel = Ui::Sliced("panel", root, {0, 0}, {0, 0}, "scripts");
    Transform& t = panel->transform();
    t.SetPivot({0.5f, 1});
    // The anchors span the left half of the parent's top edge, so the width follows the canvas and
    // the height comes from the offsets alone.
    t.SetAnchors({0, 1}, {0.5f, 1});
    // The bottom edge lies at -120 - 550 = -670 and the top at -120. The right edge stops 12 units
    // short of the middle, half of the gap between the two panels.
    t.SetOffsets({UICoordinates::kSafeMargin, -kPanelsTop - kPanelsHeight}, {-kPanelsGap / 2, -kPanelsTop});
    GameObject* bar = Ui::Pinned("title_bar", panel->gameObject(), {0.5f, 1}, {0, 0}, {300, PanelPainter::kTitleBar});
    Text* title = Ui::Outlined(Label("Scripts", bar, {0, 0}, {0, 0}, Text::kTitleSize, PaletteRole::TextOnButton));
    title->transform().Stretch();

    GameObject* body = Ui::Stretched("lines", panel->gameObject());
    // Keeps the lines clear of the title bar and the frame by using the painter's own insets, so
    // the text area moves with the drawn panel.
    body->transform().SetOffsets({20, PanelPainter::kPanelBottom}, {-20, -PanelPainter::kPanelTop});
    auto* grid = body->AddComponent<GridLayoutGroup>();
    // Eight cells of 50 with seven gaps of 1 take 407 of the panel's 550 units. The top and bottom
    // insets have to fit in the remaining 143, so another line or a taller cell needs that sum
    // checked again.
    grid->SetCellSize({284, 50});
    grid->SetSpacing({0, 1});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 1);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    static const std::array<const char*, 8> kLines = {"Hello, cards!", "Привет, карты!", "مرحبا بالبطاقات",
                                                      "नमस्ते, पत्ते!",  "สวัสดี ไพ่",       "你好，纸牌！",
                                                      "안녕하세요, 카드!", "Olá, cartas!"};
    for (const char* line : kLines) {
        Text* text = Label(line, body, {0, 0}, {0, 0}, Text::kBodySize, PaletteRole::TextOnPanel);
        // The cell width is the same for all scripts, so a longer line shrinks, at the least to
        // the small size, to stay within it.
        text->SetBestFit(true, Text::kSmallSize);
    }
}

// A row of rewards laid out by a grid whose panel grows to fit it and fades in as a whole.
void BuildRewards(GameObject* root) {
    GameObject* panel = Ui::Sliced("panel_plain", root, {0, 0}, {0, 0}, "rewards")->gameObject();
    Transform& t = panel->transform();
    t.SetPivot({0.5f, 1});
    t.SetAnchors({0.5f, 1});
    // Hangs 24 units below the two panels: -120 - 550 - 24 = -694.
    t.SetAnchoredPosition({0, -kPanelsTop - kPanelsHeight - 24});
    // The height starts at zero because the ContentSizeFitter added below supplies it from the
    // grid.
    t.SetSizeDelta({672, 0});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetPadding({24, 24, 24, 36});
    // Eight cells of 72 with seven gaps of 4 take 604 of the 672 units, and the padding fits in
    // the other 68, so the rewards stay in one row. A ninth would need 680 and wrap, making the
    // panel taller.
    grid->SetCellSize({72, 100});
    grid->SetSpacing({4, 12});
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    // Only the height follows the content; the width keeps the 672 set above.
    panel->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                     ContentSizeFitter::FitMode::PreferredSize);
    struct Reward {
        const char* icon;
        const char* amount;
    };
    static const std::array<Reward, 8> kRewards = {{{"icon_coin", "1,250"},
                                                    {"icon_gem", "35"},
                                                    {"icon_heart", "5"},
                                                    {"icon_star", "3"},
                                                    {"icon_cash", "800"},
                                                    {"icon_gem_blue", "12"},
                                                    {"icon_lock", "Lv 9"},
                                                    {"icon_gear", "2"}}};
    for (const Reward& r : kRewards) {
        // The grid sizes and places this box, while the icon and the amount keep fixed offsets
        // inside it.
        GameObject* cell = Ui::Box(r.icon, panel, {0, 0}, {0, 0});
        Image* icon = Sprite(r.icon, cell, {0, 16}, {60, 60});
        icon->SetPreserveAspect(true);
        // The label is 4 units wider than its 72-unit cell, 2 on each side. That is half the grid
        // gap, so neighbouring amounts can touch but not overlap.
        Text* amount = Label(r.amount, cell, {0, -34}, {76, 32}, Text::kSmallSize, PaletteRole::TextOnPanel);
        amount->SetBold(true);
        amount->SetBestFit(true, 18);
    }
    auto* group = panel->AddComponent<CanvasGroup>();
    // The fade starts from the current alpha, so it is zeroed first; otherwise there would be
    // nothing to fade in.
    group->SetAlpha(0);
    UITweens::DOFade(*group, 1, 0.4f).SetEase(Ease::OutQuad);
}

// The card faces in a one-row grid above the buttons.
void BuildCards(GameObject* root) {
    GameObject* row = Ui::Pinned("cards", root, {0.5f, 0}, {0, 200}, {672, 180});
    auto* grid = row->AddComponent<GridLayoutGroup>();
    // Five cards of 112 with four gaps of 14 take 616 of the row's 672 units, leaving some room at
    // the ends for the tilted corners.
    grid->SetCellSize({112, 158});
    grid->SetSpacing({14, 0});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, 1);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    static const std::array<const char*, 5> kCards = {"card_h_1", "card_s_12", "card_d_10", "card_c_13", "card_back"};
    for (size_t i = 0; i < kCards.size(); ++i) {
        Image* card = Sprite(kCards[i], row, {0, 0}, {0, 0});
        // Turns the cards into a fan: 8, 4, 0, -4 and -8 degrees from first to last. The middle
        // one is upright only while there are five.
        card->transform().SetLocalRotation(8.f - 4.f * static_cast<float>(i));
    }
}

// Stars burst from a button between the coins and the clock, once at the
// start and at every tap, over everything else.
void BuildStarBurst(GameObject* root) {
    GameObject* star = Ui::Pinned("star_button", root, {0.5f, 1}, {0, -UICoordinates::kSafeMargin}, {100, 88});
    Image* face = star->AddComponent<Image>();
    face->SetSprite("button_secondary");
    face->SetType(Image::Type::Sliced);
    Image* icon = Sprite("icon_star", star, {0, -44}, {60, 60});
    // Made after the button and as a child of the root, so the stars draw over the button and the
    // blocks built before it.
    GameObject* effects = Ui::Stretched("effects", root);
    // Read once while building. Later taps reuse this point, so moving the button afterwards would
    // not move the bursts.
    const Vec2 from = icon->transform().position().xy();
    star->AddComponent<Button>()->onClick.Add(effects, [effects, from] { CheckBurst::Fire(effects, from); });
    CheckBurst::Fire(effects, from);
}

void BuildButtons(GameObject* root) {
    // Two buttons of 300 and the gap of 32 take 632 of the 672 units, so a third would not fit at
    // this size.
    GameObject* row = Row("buttons", root, {0.5f, 0}, {0, 48}, {672, 110}, 32, TextAnchor::MiddleCenter);
    ActionButton("button_secondary", "Free video", row, [] { SystemPorting::OpenVideoAd(VideoResquet::free_gems); });
    Button* buy =
        ActionButton("button_primary", "Buy coins", row, [] { SystemPorting::BuyItem(InAppPurchaseItem::coins); });
    // The next thing to tap pulses gently.
    Tweens::DOScale(buy->transform(), 1.06f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

void Build() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    Ui::Stretched("bg_sky", root)->AddComponent<Image>()->SetSprite("bg_sky");
    StartServices();
    BuildHud(root);
    BuildScripts(root);
    // Mirrors the scripts panel in the right half. The width also ends 12 units short of the
    // middle, which completes the 24-unit gap.
    CheckRowList::Build(root, {1, 1}, {-UICoordinates::kSafeMargin, -kPanelsTop},
                        {UICoordinates::kWidth / 2 - UICoordinates::kSafeMargin - kPanelsGap / 2, kPanelsHeight});
    BuildRewards(root);
    BuildCards(root);
    BuildButtons(root);
    BuildStarBurst(root);
}

} // namespace

void TestScene::Register() { SceneManager::Get().Register(kName, Build); }
