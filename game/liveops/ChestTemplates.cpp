/*
 * Builds the chest and ladder panels, the map widgets and the small effects in code, and registers
 * each builder under a panel type or a template name. A builder creates the objects under a body
 * or root and stores Refs to them in the fields of the panel or item, which works with them from
 * then on. Taps come back to those owners through On, and the chests share one helper that swaps
 * their picture with the animation. Register has to run before AddMapWidgets, which creates the
 * widgets by name.
 */
#include "game/liveops/ChestTemplates.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/GemEndPos.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/liveops/LevelChestItem.h"
#include "game/liveops/StarChestItem.h"
#include "game/liveops/UIChestOpenSolitaire.h"
#include "game/liveops/UIGemsTreasueBox.h"
#include "game/liveops/UILevelChestInfo.h"
#include "game/liveops/UIStarChestInfo.h"
#include "game/liveops/UIUpToTheSky.h"
#include "game/liveops/UpSkyItem.h"
#include "game/liveops/UpToTheSkyItem.h"
#include "game/mall/simulation/MallViews.h"

using engine::GameObject;
using engine::PaletteRole;
using engine::Ref;
using engine::SkeletonAnimation;
using engine::Text;
using engine::UiBuilder;
using engine::Vec2;

namespace {

constexpr Vec2 kButton{280, 96};
constexpr int kTextOk = 38, kTextNext = 40, kTextStarChest = 45, kTextClaimReward = 46, kTextOpen = 53;
// The treasure id titles both the treasure box and the level chest information, so changing it
// changes both.
constexpr int kTextStarInfo = 57, kTextClaim = 58, kTextUpToTheSky = 117, kTextTreasure = 43;
constexpr const char* kCoin = "Coin";
constexpr const char* kGoldSparkle = "particle_add_gold_effect";
// SkyStep's spacing is laid out for five. A sixth step would stand at y 450 and run into the
// praise line at y 400.
constexpr int kSkySteps = 5;

// Turns a member function and its arguments into a tap handler. The target is held as a Ref and
// looked up at each tap, so the tap does nothing once the Ref no longer resolves. The arguments
// are copied in now: a handler made with index 2 passes 2 at every tap, whatever the loop variable
// has become.
template <class T, class... A>
std::function<void()> On(T& target, void (T::*handler)(A...), A... args) {
    return [ref = Ref<T>(&target), handler, args...] {
        if (T* p = ref.Get()) (p->*handler)(args...);
    };
}

// A chest drawn closed while it waits and open from its first opening animation on.
SkeletonAnimation* ChestFigure(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    SkeletonAnimation* chest = MallViews::Figure(parent, name, sprite, pos, size,
                                                 {"whereabouts", "standby", "idle", "oppen1", "oppen2", "box", "open", "standing"}, 0.3f);
    Ref<engine::Image> image(chest->gameObject()->GetComponent<engine::Image>());
    // The handler runs long after this function returns, so it keeps a Ref to the image and its
    // own copy of the sprite name.
    chest->started.Add(chest, [image, sprite](engine::TrackEntry& e) {
        // The three waiting animations are listed and every other name counts as open, so a new
        // waiting animation must be added here. With chest_blue, "idle" shows chest_blue and "box"
        // shows chest_blue_open.
        const bool open = e.animation != "whereabouts" && e.animation != "standby" && e.animation != "idle";
        if (engine::Image* i = image.Get()) i->SetSprite(open ? sprite + "_open" : sprite);
    });
    return chest;
}

engine::Button* TextButton(GameObject* parent, const char* sprite, int textId, Vec2 pos, std::function<void()> onTap) {
    engine::Button* button = PanelTemplate::Button(parent, sprite, "", pos, kButton, std::move(onTap));
    // An id of 0 leaves the label empty for the caller to fill, as the watch button does with
    // "+1".
    if (textId) PanelTemplate::CardText(button->gameObject()->GetComponentInChildren<Text>(), textId);
    return button;
}

Text* Count(GameObject* parent, Vec2 pos, Vec2 size) {
    Text* t = UiBuilder::Outlined(UiBuilder::Label(parent, "", pos, size, Text::kTitleSize, PaletteRole::TextOnButton));
    // The count lies over cards and bars, and must not take the taps meant for what is beneath it.
    t->SetRaycastTarget(false);
    t->SetBold(true);
    return t;
}

// A reward card: its face, the item's icon and the count; it pops up as its animator wakes.
void RewardCard(UIChestOpenSolitaire& panel, GameObject* body, int i) {
    // Taking 1 from i centres a row of three: cards 0, 1 and 2 stand at x -200, 0 and 200.
    GameObject* card = UiBuilder::Sprite("chest_card", body, {static_cast<float>(i - 1) * 200, -170}, {170, 240},
                                         "Card" + std::to_string(i))
                           ->gameObject();
    auto* reveal = card->AddComponent<engine::Animator>();
    // The card grows from a fifth of its size to full size in 0.3 seconds, passing it slightly on
    // the way as OutBack does.
    reveal->AddState("Reveal", 0.3f).Scale(0.2f, 1, engine::Ease::OutBack);
    panel.animatorCards[static_cast<size_t>(i)] = Ref<engine::Animator>(reveal);
    // If the item template gives no object, the card is still built, but its gameItems entry stays
    // unset.
    if (GameObject* icon = engine::Resources::Instantiate(GameItems::kTemplate, card)) {
        icon->transform().SetLocalPosition({0, 25, 0});
        panel.gameItems[static_cast<size_t>(i)] = Ref<GameItems>(icon->GetComponent<GameItems>());
    }
    panel.textItemCounts[static_cast<size_t>(i)] = Ref<Text>(Count(card, {0, -78}, {150, 56}));
    // The card is switched off itself, so showing the panel does not show it; it has to be
    // activated through its own object.
    card->SetActive(false);
}

void ChestOpen(UIChestOpenSolitaire& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {660, 980});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextClaimReward);
    UiBuilder::Sprite("star_glow", body, {0, 170}, {420, 420}, "Glow")->SetRaycastTarget(false);
    // The two chests share one spot, and so do the open and claim buttons below. This builder
    // hides none of them, so the panel has to keep one of each pair out of sight.
    panel.blueChestSA = Ref<SkeletonAnimation>(ChestFigure(body, "BlueChest", "chest_blue", {0, 170}, {300, 300}));
    panel.purpleChestSA = Ref<SkeletonAnimation>(ChestFigure(body, "PurpleChest", "chest_purple", {0, 170}, {300, 300}));
    for (int i = 0; i < UIChestOpenSolitaire::kCards; ++i) RewardCard(panel, body, i);
    engine::Button* open = TextButton(body, "button_primary", kTextOpen, {0, -390}, On(panel, &UIChestOpenSolitaire::OnButtonOpenTaped));
    open->gameObject()->SetName("buttonOpen");
    panel.objButtonOpen = open->gameObject()->ref();
    engine::Button* claim = TextButton(body, "button_primary", kTextClaim, {0, -390}, On(panel, &UIChestOpenSolitaire::OnButtonClaimTaped));
    claim->gameObject()->SetName("buttonClaim");
    panel.objButtonClaim = claim->gameObject()->ref();
}

// A small panel of one line of text under its title.
Text* InfoBody(UIBasePanel& panel, int titleText) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {560, 420});
    PanelTemplate::CardText(PanelTemplate::Title(body), titleText);
    PanelTemplate::CloseButton(body, panel);
    UiBuilder::Sprite("icon_chest", body, {0, 50}, {140, 140})->SetRaycastTarget(false);
    Text* line = PanelTemplate::Line(body, "", {0, -100}, {480, 90}, Text::kBodySize);
    line->SetWrap(true);
    // The star panel's builder puts a fixed text on this line; the level panel's builder stores it
    // still empty.
    return line;
}

void StarChestInfo(UIStarChestInfo& panel) {
    panel.textContent = Ref<Text>(PanelTemplate::CardText(InfoBody(panel, kTextStarChest), kTextStarInfo));
}

void LevelChestInfo(UILevelChestInfo& panel) { panel.textContent = Ref<Text>(InfoBody(panel, kTextTreasure)); }

// Lays out a row of chests that are buttons themselves, one hidden coin label and three buttons
// beneath. Chest i has the same index in saChests, in buttonsOpenChest and in the tap handler's
// argument, so these must stay in step.
void TreasureBox(UIGemsTreasueBox& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {660, 640});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextTreasure);
    for (int i = 0; i < UIGemsTreasueBox::kChests; ++i) {
        const Vec2 pos{static_cast<float>(i - 1) * 200, 60};
        SkeletonAnimation* chest = ChestFigure(body, "Chest" + std::to_string(i), "chest_gold", pos, {180, 180});
        panel.saChests[static_cast<size_t>(i)] = Ref<SkeletonAnimation>(chest);
        auto* button = chest->gameObject()->AddComponent<engine::Button>();
        // The button is tapped through the chest's own picture, which therefore has to accept
        // raycasts.
        chest->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        button->onClick.Add(button, On(panel, &UIGemsTreasueBox::OnButtonChestOpenTaped, i));
        panel.buttonsOpenChest[static_cast<size_t>(i)] = Ref<engine::Button>(button);
    }
    // One label serves the whole box. Its parent object is what the panel stores, so moving that
    // carries the coin icon and the count together.
    GameObject* label = UiBuilder::Box("GemsToAdd", body, {0, 0}, {160, 70});
    UiBuilder::Sprite("icon_coin", label, {-50, 0}, {56, 56})->SetRaycastTarget(false);
    panel.textGemsAddCount = Ref<Text>(Count(label, {25, 0}, {110, 60}));
    label->SetActive(false);
    panel.transformGemsToAdd = label->ref();
    engine::Button* watch = TextButton(body, "button_primary", 0, {-150, -200}, On(panel, &UIGemsTreasueBox::OnButtonOpenMoreTaped));
    watch->gameObject()->GetComponentInChildren<Text>()->SetText("+1");
    UiBuilder::Sprite("icon_video", watch->gameObject(), {-80, 0}, {64, 64}, "Video")->SetRaycastTarget(false);
    panel.objButtonWatch = watch->gameObject()->ref();
    // Both close the box: the coins are already paid.
    panel.objButtonClose = TextButton(body, "button_secondary", kTextOk, {150, -200}, On<UIBasePanel>(panel, &UIBasePanel::OnCloseButtonTaped))
                               ->gameObject()->ref();
    // Next is centred and spans x -140 to 140, overlapping both the watch button (-290 to -10) and
    // the close button (10 to 290), so it cannot be shown beside them. UIBasePanel is named in On
    // because the panel and the handler would otherwise give two different types for T.
    panel.objButtonNext = TextButton(body, "button_primary", kTextNext, {0, -200}, On<UIBasePanel>(panel, &UIBasePanel::OnCloseButtonTaped))
                              ->gameObject()->ref();
}

// Adds one step of the ladder, from the bottom up: y is -300 for step 0, 0 for step 2 and 300 for
// step 4. Each call appends to the panel's items, so calling in rising order keeps an item's index
// equal to its step.
void SkyStep(UIUpToTheSky& panel, GameObject* body, int i) {
    const float y = -300 + static_cast<float>(i) * 150;
    engine::Image* plate = UiBuilder::Sprite("sky_step", body, {120, y}, {300, 120}, "Step" + std::to_string(i));
    plate->SetRaycastTarget(false);
    auto* step = plate->gameObject()->AddComponent<UpSkyItem>();
    step->imageBackground = Ref<engine::Image>(plate);
    step->bgSprites = {"sky_step", "sky_step_active"};
    engine::Image* light = UiBuilder::Sprite("star_glow", plate->gameObject(), {0, 0}, {160, 160}, "Light");
    light->SetRaycastTarget(false);
    step->imageLights.push_back(Ref<engine::Image>(light));
    engine::Image* reward = UiBuilder::Sprite("icon_chest", plate->gameObject(), {0, 0}, {90, 90}, "Reward");
    reward->SetRaycastTarget(false);
    auto* pop = reward->gameObject()->AddComponent<engine::Animator>();
    // The empty Idle state keeps the reward still until the trigger arrives. Prop then starts it
    // at 1.3 times its size and settles it to full size in 0.4 seconds.
    pop->AddState("Idle", 0);
    pop->AddState("Prop", 0.4f).Scale(1.3f, 1, engine::Ease::OutBack);
    pop->AddAnyStateTransition("Prop").OnTrigger(UpSkyItem::kPropTrigger);
    step->imageItems.push_back(Ref<engine::Image>(reward));
    step->itemAnimators.push_back(Ref<engine::Animator>(pop));
    panel.items.push_back(Ref<UpSkyItem>(step));
}

void UpToTheSky(UIUpToTheSky& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {620, 1000});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextUpToTheSky);
    PanelTemplate::CloseButton(body, panel);
    engine::Slider* bar = MallViews::Bar(body, "Slider", {-180, 0}, {40, 760});
    // The bar stands: its pictures are the tall ones, whose ends stay round when stretched.
    if (auto* back = bar->gameObject()->GetComponent<engine::Image>()) back->SetSprite("bar_back_tall");
    if (engine::Image* fill = bar->fillImage()) {
        fill->SetSprite("bar_fill_tall");
        // The fill has to follow the bar's long side, which here is the height: 760 against a
        // width of 40.
        fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    }
    panel.slider = Ref<engine::Slider>(bar);
    for (int i = 0; i < kSkySteps; ++i) SkyStep(panel, body, i);
    Text* praise = Count(body, {0, 400}, {500, 60});
    // The praise line starts hidden and is handed over as textLevel, while the time line below
    // stays visible.
    praise->gameObject()->SetActive(false);
    panel.textLevel = Ref<Text>(praise);
    Text* left = PanelTemplate::Line(body, "", {0, -430}, {400, 60}, Text::kTitleSize);
    left->SetBold(true);
    panel.textLeftTime = Ref<Text>(left);
}

GameObject* Effect(GameObject* parent, const char* name, const char* sprite, Vec2 size) {
    engine::Image* image = UiBuilder::Sprite(sprite, parent, {0, 0}, size, name);
    image->SetRaycastTarget(false);
    return image->gameObject();
}

// Registers a one-picture effect unless the path is already taken, so an earlier registration wins
// and a second call changes nothing. The builder keeps the path and sprite as pointers, not
// copies: pass strings that outlive the registration, such as literals.
void RegisterEffect(const char* path, const char* sprite, Vec2 size) {
    if (engine::Resources::Has(path)) return;
    engine::Resources::Register(path, [path, sprite, size](GameObject* parent) { return Effect(parent, path, sprite, size); });
}

// A widget's open button: an unseen tap area over its chest, which wakes while it can open.
GameObject* OpenArea(GameObject* root, std::function<void()> onTap) {
    engine::Image* area = UiBuilder::Sprite("white", root, {0, 20}, {120, 120}, "Open");
    // Only the colour hides the area. The object itself stays active, so its button can still be
    // tapped.
    area->SetColor({1, 1, 1, 0});
    auto* button = area->gameObject()->AddComponent<engine::Button>();
    button->onClick.Add(button, std::move(onTap));
    return area->gameObject();
}

// The star chest on the map: the chest over its star bar, the open button once it is full
// and its tutorial arrow.
GameObject* BuildStarChest(GameObject* parent) {
    GameObject* root = UiBuilder::Box(StarChestItem::kTemplate, parent, {0, 0}, {140, 170});
    root->SetActive(false); // wired before its first refresh
    auto* item = root->AddComponent<StarChestItem>();
    SkeletonAnimation* chest = ChestFigure(root, "Chest", "chest_purple", {0, 20}, {120, 120});
    item->saChest = Ref<SkeletonAnimation>(chest);
    // The chest picture is the information button, so it has to accept raycasts.
    chest->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* info = chest->gameObject()->AddComponent<engine::Button>();
    info->onClick.Add(info, On(*item, &StarChestItem::OnButtonChestInfoTaped));
    engine::Slider* bar = MallViews::Bar(root, "Progress", {0, -58}, {130, 34});
    item->ImageProgress = Ref<engine::Image>(bar->fillImage());
    item->textCurrentMaxStars = Ref<Text>(MallViews::Label(bar->gameObject(), "", {0, 0}, {120, 32}, Text::kSmallSize));
    // The star's place is a small holder at the left end of the bar, with the icon as its child,
    // so moving or scaling the holder takes the icon along.
    item->transformStar = UiBuilder::Box("Star", root, {-52, -58}, {10, 10})->ref();
    UiBuilder::Sprite("icon_star", item->transformStar.Get(), {0, 0}, {40, 40})->SetRaycastTarget(false);
    // The open area has the chest's place and size and is added after it, so while active it takes
    // the taps that would otherwise show the information.
    item->objOpen = OpenArea(root, On(*item, &StarChestItem::OnButtonChestOpenTaped))->ref();
    GameObject* arrow = UiBuilder::Sprite("guide_hand", root, {40, -10}, {90, 90}, "Guide")->gameObject();
    arrow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The arrow is switched off on its own, so activating the root below does not bring it up.
    arrow->SetActive(false);
    item->onlyOneGuide = Ref<OnlyOneGuide>(arrow->AddComponent<OnlyOneGuide>());
    // Activation lets the item wake and refresh, so set any new field of the item above this line.
    root->SetActive(true);
    return root;
}

// Built like the star chest, with the same split between information and open taps, but with a
// target level in place of the star bar and without a guide arrow.
GameObject* BuildLevelChest(GameObject* parent) {
    GameObject* root = UiBuilder::Box(LevelChestItem::kTemplate, parent, {0, 0}, {140, 170});
    root->SetActive(false); // wired before its first refresh
    auto* item = root->AddComponent<LevelChestItem>();
    SkeletonAnimation* chest = ChestFigure(root, "Chest", "chest_blue", {0, 20}, {120, 120});
    item->saChest = Ref<SkeletonAnimation>(chest);
    chest->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* info = chest->gameObject()->AddComponent<engine::Button>();
    info->onClick.Add(info, On(*item, &LevelChestItem::OnButtonChestInfoTaped));
    item->textTargetLevel = Ref<Text>(MallViews::Label(root, "", {0, -58}, {140, 36}, Text::kSmallSize));
    item->objOpen = OpenArea(root, On(*item, &LevelChestItem::OnButtonChestOpenTaped))->ref();
    root->SetActive(true);
    return root;
}

GameObject* BuildSkyEntry(GameObject* parent) {
    GameObject* root = UiBuilder::Box("UpToTheSkyItem", parent, {0, 0}, {140, 150});
    root->SetActive(false); // wired before its first refresh
    auto* item = root->AddComponent<UpToTheSkyItem>();
    // The button and the time sit in a box below the root, so they can be hidden together while
    // the root, which carries the item, stays active.
    GameObject* shown = UiBuilder::Box("Shown", root, {0, 0}, {140, 150});
    engine::Button* open = PanelTemplate::IconButton(shown, "sky_step_active", {0, 20}, {120, 100}, On(*item, &UpToTheSkyItem::OnButtonOpenTaped));
    item->buttonOpen = Ref<engine::Button>(open);
    item->textLeftTime = Ref<Text>(MallViews::Label(shown, "", {0, -50}, {140, 36}, Text::kSmallSize));
    root->SetActive(true);
    return root;
}

} // namespace

void ChestTemplates::Register() {
    PanelTemplate::Register<UIChestOpenSolitaire>(UIPanelType::UIChestOpenSolitaire, ChestOpen);
    PanelTemplate::Register<UIStarChestInfo>(UIPanelType::UIStarChestInfo, StarChestInfo);
    PanelTemplate::Register<UILevelChestInfo>(UIPanelType::UILevelChestInfo, LevelChestInfo);
    PanelTemplate::Register<UIGemsTreasueBox>(UIPanelType::UIGemsTreasueBox, TreasureBox);
    PanelTemplate::Register<UIUpToTheSky>(UIPanelType::UIUpToTheSky, UpToTheSky);
    engine::Resources::Register(StarChestItem::kTemplate, BuildStarChest);
    engine::Resources::Register(LevelChestItem::kTemplate, BuildLevelChest);
    // This name has no constant: AddMapWidgets repeats it as a literal, and the two must match.
    engine::Resources::Register("UpToTheSkyItem", BuildSkyEntry);
    RegisterEffect(StarChestItem::kChestEffect, "star_glow", {180, 180});
    RegisterEffect(StarChestItem::kStarEffect, "icon_star", {70, 70});
    RegisterEffect(kCoin, "icon_coin", {40, 40});
    RegisterEffect(kGoldSparkle, "star_glow", {90, 90});
}

// Stacks the widgets in a column: for a star chest at (300, 100) the level chest stands at y -160
// and the ladder entry at y -330. Without a star chest it returns null before adding anything
// else, the coin anchor included; the other two widgets are each skipped alone if they cannot be
// made.
GameObject* ChestTemplates::AddMapWidgets(GameObject* parent, Vec2 starChestPos) {
    GameObject* star = engine::Resources::Instantiate(StarChestItem::kTemplate, parent);
    if (!star) return nullptr;
    star->SetName("StarChest");
    star->transform().SetLocalPosition({starChestPos.x, starChestPos.y, 0});
    if (GameObject* level = engine::Resources::Instantiate(LevelChestItem::kTemplate, parent))
        level->transform().SetLocalPosition({starChestPos.x, starChestPos.y - 260, 0});
    if (GameObject* sky = engine::Resources::Instantiate("UpToTheSkyItem", parent))
        sky->transform().SetLocalPosition({starChestPos.x, starChestPos.y - 430, 0});
    // The chests' coins fly from the star chest to the top of the screen.
    GameObject* anchor = UiBuilder::Box("GemEndPos", parent, {0, starChestPos.y + 150}, {10, 10});
    // This position is relative to the anchor, which stands at x 0 and 150 above the star chest.
    // For a chest at (300, 100) the anchor is at (0, 250), and the offset (300, -150) leads back
    // to the chest. Change both 150s together.
    GameObject* start = UiBuilder::Box("posStart", anchor, {starChestPos.x, -150}, {10, 10});
    // The anchor is off while GemEndPos is added, so the component already has its posStart when
    // it wakes.
    anchor->SetActive(false);
    anchor->AddComponent<GemEndPos>()->posStart = start->ref();
    anchor->SetActive(true);
    return star;
}
