/*
 * Builds in code the object trees for the lives panel, the breaking-heart panel, the small lives
 * plate and two icon sets, and registers a builder for each. Panel builders receive the panel and
 * fill in its Ref fields, while the others take a parent and return a new root. Small helpers make
 * captions, rows, labels and prices, and the tap handlers made here hold a Ref rather than a plain
 * pointer to their target. Register has to run before a panel or template is asked for.
 */
#include "game/cardgame/progression/LivesTemplates.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/BoosterImages.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/cardgame/progression/TopLivesItem.h"
#include "game/cardgame/progression/UIBreakHeart.h"
#include "game/cardgame/progression/UILives.h"

using namespace engine;

namespace {

// Card texts.
constexpr int kTitleText = 23, kFreeLifeText = 26, kRefillText = 27, kMaxAddText = 28, kUnlimitedText = 30,
              kBonusText = 339, kUseText = 14, kWatchText = 431;

constexpr Vec2 kLivesBody{620, 1000};
constexpr Vec2 kRow{570, 104};
constexpr Vec2 kRowButton{210, 84};
// Rows 104 tall placed every 116 leave a gap of 12 between neighbours.
constexpr float kFirstRowY = 40, kRowStep = 116;

// Icons by reward kind, then the boosters alone by booster order.
constexpr std::array<const char*, GameItems::kKinds> kItemIcons = {
    "icon_gem",           "icon_coin",           "icon_heart",           "icon_star",
    "icon_booster_turnover", "icon_booster_add3", "icon_booster_joker", "icon_booster_wild",
    "icon_booster_fireworks", "icon_booster_undo", "icon_booster_add5"};
constexpr Vec2 kIcon{120, 120};

// Binds a panel method as a tap handler. The lambda keeps a Ref and resolves it at the tap, so a
// tap that comes after the panel is gone does nothing instead of calling through a dangling
// pointer.
template <class P>
std::function<void()> Call(P& panel, void (P::*handler)()) {
    return [owner = Ref<P>(&panel), handler] {
        if (P* p = owner.Get()) (p->*handler)();
    };
}

// One child icon per sprite, in order, all hidden until one is chosen.
std::vector<Ref<GameObject>> IconSet(GameObject* root, const char* const* sprites, size_t count) {
    std::vector<Ref<GameObject>> icons;
    for (size_t i = 0; i < count; ++i) {
        Image* icon = UiBuilder::Sprite(sprites[i], root, {0, 0}, kIcon);
        icon->SetRaycastTarget(false);
        icon->gameObject()->SetActive(false);
        icons.push_back(icon->gameObject()->ref());
    }
    return icons;
}

GameObject* BuildGameItems(GameObject* parent) {
    GameObject* root = UiBuilder::Box(GameItems::kTemplate, parent, {0, 0}, kIcon);
    auto* items = root->AddComponent<GameItems>();
    items->objItems = IconSet(root, kItemIcons.data(), kItemIcons.size());
    // objItems has to be filled first: until an item is applied, IconSet leaves the whole set
    // hidden.
    items->SetItem(items->gameItem);
    return root;
}

GameObject* BuildBoosterImages(GameObject* parent) {
    GameObject* root = UiBuilder::Box(LivesTemplates::kBoosterImages, parent, {0, 0}, kIcon);
    auto* images = root->AddComponent<BoosterImages>();
    // The same table read from kBoosterOffset on, so the booster icons must stay contiguous and in
    // BoosterType order, and the offset plus Count must not run past the table's end.
    images->objItems = IconSet(root, kItemIcons.data() + GameItems::kBoosterOffset,
                               static_cast<size_t>(BoosterType::Count));
    images->SetType(images->Type());
    return root;
}

Text* Caption(GameObject* parent, int textId, Vec2 pos, Vec2 size, PaletteRole colour) {
    Text* t = PanelChrome::Label(parent, "", pos, size, Text::kBodySize, colour);
    t->SetBestFit(true, Text::kSmallSize);
    t->SetRaycastTarget(false);
    // An id of 0 leaves the caption blank, for text that is set later at run time.
    if (textId > 0) PanelTemplate::CardText(t, textId);
    return t;
}

struct RowParts {
    Text* caption;
    Button* button;
};

// A row on an inset plate: its icon, its caption and its button on the right.
RowParts Row(GameObject* body, int index, const char* icon, int captionText, const char* buttonSprite,
             std::function<void()> onTap) {
    // Index 0 is the top row; index 3 lands at 40 - 348 = -308.
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    GameObject* row = UiBuilder::Sliced("panel_inset", body, {0, y}, kRow, "row" + std::to_string(index))->gameObject();
    UiBuilder::Sprite(icon, row, {-kRow.x / 2 + 56, 0}, {76, 76})->SetRaycastTarget(false);
    Text* caption = Caption(row, captionText, {-50, 0}, {250, 80}, PaletteRole::TextOnPanel);
    caption->SetBold(true);
    // The centre is 285 - 105 - 14 = 166, which leaves 14 units between the button's right edge
    // and the row's. The label starts empty, and WithLabel or PriceOn works on it afterwards.
    Button* button = PanelTemplate::Button(row, buttonSprite, "", {kRow.x / 2 - kRowButton.x / 2 - 14, 0}, kRowButton,
                                           std::move(onTap));
    return {caption, button};
}

Ref<Button> WithLabel(Button* button, int textId) {
    PanelTemplate::CardText(button->GetComponentInChildren<Text>(), textId);
    return Ref<Button>(button);
}

// A price on a buy button: the coin and the amount.
Ref<Text> PriceOn(Button* button) {
    GameObject* go = button->gameObject();
    UiBuilder::Sprite("icon_coin", go, {-62, 0}, {56, 56})->SetRaycastTarget(false);
    Text* label = button->GetComponentInChildren<Text>();
    // The label gives up the centre to make room for the coin on its left.
    label->transform().SetLocalPosition({28, 0, 0});
    label->transform().SetSize({130, 70});
    return Ref<Text>(label);
}

void LivesPanel(UILives& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kLivesBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kTitleText);
    PanelTemplate::CloseButton(body, panel);

    // The heart with the lives in it.
    Image* heart = UiBuilder::Sprite("icon_heart", body, {0, 290}, {190, 190}, "heart");
    heart->SetRaycastTarget(false);
    Text* count = PanelChrome::Label(heart->gameObject(), "", {0, 4}, {140, 100}, Text::kTitleSize,
                                     PaletteRole::TextOnButton);
    UiBuilder::Outlined(count)->SetRaycastTarget(false);
    Image* unlimited = UiBuilder::Sprite("icon_clock", heart->gameObject(), {62, -62}, {72, 72}, "unlimited");
    unlimited->SetRaycastTarget(false);
    // The same component drives the heart here and the plate in BuildTopLives; this one gets no
    // textCountDown, while the panel's own status line goes to textTimeLeft. The Refs are set
    // before RefreshContent so that the first refresh has widgets to write to.
    auto* lives = heart->gameObject()->AddComponent<TopLivesItem>();
    lives->textLivesCount = Ref<Text>(count);
    lives->textUnlimited = unlimited->gameObject()->ref();
    lives->RefreshContent();

    Text* status = PanelTemplate::Line(body, "", {0, 150}, {560, 70}, Text::kBodySize);
    status->SetBold(true);
    panel.textTimeLeft = Ref<Text>(status);

    // A fixed word goes on this button, whereas the three purchase rows below get a coin and an
    // amount through PriceOn.
    panel.buttonWatch = WithLabel(
        Row(body, 0, "icon_video", kFreeLifeText, "button_secondary", Call(panel, &UILives::OnButtonWatchTaped)).button,
        kWatchText);
    Button* refill =
        Row(body, 1, "icon_heart", kRefillText, "button_primary", Call(panel, &UILives::OnButtonBuyRefillTaped)).button;
    panel.buttonRefill = Ref<Button>(refill);
    panel.textRefillPrice = PriceOn(refill);
    Button* max = Row(body, 2, "icon_plus", kMaxAddText, "button_primary", Call(panel, &UILives::OnButtonBuyMaxAddTaped)).button;
    panel.buttonMax = Ref<Button>(max);
    panel.textMaxAddPrice = PriceOn(max);
    panel.textUnlimitedPrice = PriceOn(
        Row(body, 3, "icon_clock", kUnlimitedText, "button_primary", Call(panel, &UILives::OnButtonBuyUnlimitedTaped)).button);

    const RowParts bonus =
        Row(body, 4, "icon_gift", kBonusText, "button_secondary", Call(panel, &UILives::OnButtonUseBonusTaped));
    panel.buttonUseBonus = WithLabel(bonus.button, kUseText);
    // This row has two lines: the caption shrinks and moves up by 16 so that the count of bonus
    // lives fits beneath it.
    bonus.caption->transform().SetLocalPosition({-50, 16, 0});
    bonus.caption->transform().SetSize({250, 50});
    // The caption's parent is the row itself, which RowParts does not hand back.
    Text* left = Caption(bonus.caption->transform().parent()->gameObject(), 0, {-50, -28}, {250, 40},
                         PaletteRole::TextOnPanel);
    left->SetFontSize(Text::kSmallSize);
    panel.textLeftBonusLives = Ref<Text>(left);
}

// The stand-in for the burst: the heart trembles, then breaks along its crack and the two
// halves fly apart, turning, as the sound bursts.
void PlayBurst(GameObject* heart) {
    // The two phases add up to kFinishSeconds, so the halves come to rest as the animation's
    // defined length runs out.
    constexpr float kTremble = UIBreakHeart::kBreakSoundSeconds;
    constexpr float kFly = UIBreakHeart::kFinishSeconds - UIBreakHeart::kBreakSoundSeconds;
    GameObject* whole = heart->FindChild("whole");
    GameObject* halves[2] = {heart->FindChild("left"), heart->FindChild("right")};
    if (!whole || !halves[0] || !halves[1]) return;
    // Undo what an earlier burst left behind, the whole heart hidden and the halves shown, so that
    // the animation can play again.
    whole->SetActive(true);
    whole->transform().SetLocalPosition({0, 0, 0});
    Tweens::DOPunchPosition(whole->transform(), {10, 0, 0}, kTremble, 18);
    for (GameObject* half : halves) half->SetActive(false);
    // The call fires kTremble seconds later, when the pieces may be gone, so it holds Refs and
    // checks each one.
    Tweens::DelayedCall(heart, kTremble, [whole = whole->ref(), left = halves[0]->ref(), right = halves[1]->ref()] {
        if (GameObject* w = whole.Get()) w->SetActive(false);
        const float side[2] = {-1, 1};
        const Ref<GameObject> parts[2] = {left, right};
        for (int i = 0; i < 2; ++i) {
            GameObject* half = parts[i].Get();
            if (!half) continue;
            half->SetActive(true);
            Transform& t = half->transform();
            // A half keeps the pose its last flight ended in, so it goes back to the centre,
            // unturned, before it flies.
            t.SetLocalPosition({0, 0, 0});
            t.SetLocalRotation(0);
            // For the left half side is -1, so it ends at x = -90 with a turn of 30; the right one
            // ends at 90 with -30.
            Tweens::DOLocalMove(t, {side[i] * 90, -50, 0}, kFly);
            Tweens::DOLocalRotate(t, side[i] * -30, kFly);
        }
    });
}

void BreakHeartPanel(UIBreakHeart& panel) {
    GameObject* body = UiBuilder::Box("body", panel.gameObject(), {0, 0}, {400, 400});
    GameObject* heart = UiBuilder::Box("sg", body, {0, 0}, {260, 260});
    // PlayBurst finds the three sprites by these names and does nothing if one is missing.
    for (const auto& [name, sprite] : {std::pair{"whole", "icon_heart"}, std::pair{"left", "heart_half_left"},
                                       std::pair{"right", "heart_half_right"}})
        UiBuilder::Sprite(sprite, heart, {0, 0}, {260, 260}, name)->SetRaycastTarget(false);
    auto* skeleton = heart->AddComponent<SkeletonAnimation>();
    // The animation is only a name and a length here; the movement comes from PlayBurst, run by
    // the started event.
    skeleton->DefineAnimation(UIBreakHeart::kAnimation, UIBreakHeart::kFinishSeconds);
    skeleton->started.Add(skeleton, [ref = heart->ref()](TrackEntry&) {
        if (GameObject* h = ref.Get()) PlayBurst(h);
    });
    // Left inactive by the build, so no heart shows until the object that carries sg is switched
    // on.
    heart->SetActive(false);
    panel.sg = Ref<SkeletonAnimation>(skeleton);
}

GameObject* BuildTopLives(GameObject* parent) {
    constexpr Vec2 kSize = LivesTemplates::kTopLivesSize;
    GameObject* root = UiBuilder::Sliced("panel_inset", parent, {0, 0}, kSize, LivesTemplates::kTopLives)->gameObject();
    Image* heart = UiBuilder::Sprite("icon_heart", root, {-kSize.x / 2 + 20, 0}, {104, 104}, "heart");
    heart->SetRaycastTarget(false);
    Text* count = PanelChrome::Label(heart->gameObject(), "", {0, 3}, {80, 60}, Text::kBodySize, PaletteRole::TextOnButton);
    UiBuilder::Outlined(count)->SetRaycastTarget(false);
    Image* unlimited = UiBuilder::Sprite("icon_clock", heart->gameObject(), {0, 0}, {56, 56}, "textUnlimited");
    unlimited->SetRaycastTarget(false);
    Text* countDown = PanelChrome::Label(root, "", {36, 0}, {130, 60}, Text::kBodySize, PaletteRole::TextOnPanel);
    countDown->SetBold(true);
    countDown->SetBestFit(true, Text::kSmallSize);
    countDown->SetRaycastTarget(false);
    auto* item = root->AddComponent<TopLivesItem>();
    item->textLivesCount = Ref<Text>(count);
    item->textUnlimited = unlimited->gameObject()->ref();
    item->textCountDown = Ref<Text>(countDown);
    item->RefreshContent();
    // The button sits on the root and the pictures and texts above ignore raycasts, so a tap on
    // one of them still reaches the plate.
    auto* button = root->AddComponent<Button>();
    button->onClick.Add(button, [ref = Ref<TopLivesItem>(item)] {
        if (TopLivesItem* i = ref.Get()) i->OnButtonLivesTaped();
    });
    return root;
}

} // namespace

void LivesTemplates::Register() {
    PanelTemplate::Register<UILives>(UIPanelType::UILives, LivesPanel);
    PanelTemplate::Register<UIBreakHeart>(UIPanelType::UIBreakHeart, BreakHeartPanel);
    Resources::Register(GameItems::kTemplate, BuildGameItems);
    Resources::Register(kBoosterImages, BuildBoosterImages);
    Resources::Register(kTopLives, BuildTopLives);
}
