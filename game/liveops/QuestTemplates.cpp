/*
 * Builds the quest widgets in code and registers the builders under their template names. The
 * small helpers at the top make captions, buttons, bars and grouping boxes; QuestCard and Counter
 * assemble them into rows and store references to the parts in the row's component. QuestPanel
 * stacks those rows in the panel body. Rows whose component draws itself on enabling are built
 * inactive and switched on last, so a new part has to be created and stored before that final
 * SetActive(true).
 */
#include "game/liveops/QuestTemplates.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/GameItems.h"
#include "game/liveops/ItemQuestMap.h"
#include "game/liveops/QuestItem.h"
#include "game/liveops/QuestItemsInLosePanel.h"
#include "game/liveops/QuestPassLevels.h"
#include "game/liveops/UIQuest.h"

using namespace engine;

namespace {

constexpr int kTextQuest = 396, kTextLead = 419, kTextClaim = 58, kTextDismiss = 301, kTextTimeUp = 418,
              kTextCollect = 34, kTextPass3 = 397, kTextPass10 = 395;
constexpr const char* kChestIdle = "idle";
constexpr Vec2 kBody{640, 1040};
constexpr Vec2 kCard{580, 330};
constexpr Vec2 kCounter{580, 230};
constexpr Vec2 kBar{300, 34};
constexpr Vec2 kSmallButton{190, 88};

// Wraps a member function as a tap handler. It holds a Ref instead of a bare pointer and looks the
// owner up on each tap, so a tap that arrives after the owner is gone does nothing.
template <class C>
std::function<void()> Call(C& owner, void (C::*handler)()) {
    return [ref = Ref<C>(&owner), handler] {
        if (C* c = ref.Get()) (c->*handler)();
    };
}

// A textId of 0 leaves the caption empty, for a component to fill later through its Ref. Raycasts
// are off so that the text does not take taps meant for what lies under it.
Text* Caption(GameObject* parent, int textId, Vec2 pos, Vec2 size, int fontSize = Text::kBodySize) {
    Text* t = PanelTemplate::Line(parent, "", pos, size, fontSize);
    t->SetBestFit(true, Text::kSmallSize);
    t->SetRaycastTarget(false);
    if (textId > 0) PanelTemplate::CardText(t, textId);
    return t;
}

// A gentle pulse for the thing to tap next, switched on and off by its owner.
Ref<Animator> Pulse(GameObject* target) {
    auto* animator = target->AddComponent<Animator>();
    animator->AddState("Pulse", 0.6f, true).Scale(1.0f, 1.06f, Ease::InOutSine);
    // Starts switched off; the owner enables it when there is something to tap, as QuestPassLevels
    // does with a full counter.
    animator->SetEnabled(false);
    return Ref<Animator>(animator);
}

Button* CardButton(GameObject* parent, const char* sprite, int textId, Vec2 pos, std::function<void()> onTap,
                   Vec2 size = kSmallButton) {
    // Built at its final size, so the label fits the body it sits on.
    Button* b = PanelTemplate::Button(parent, sprite, "", pos, size, std::move(onTap));
    PanelTemplate::CardText(b->GetComponentInChildren<Text>(true), textId);
    return b;
}

// A progress bar with its figures over it; the fill is returned.
Image* Bar(GameObject* parent, Vec2 pos, Ref<Text>& figures) {
    // The back is made first, then the fill, then the figures, so that each lies over the one
    // before.
    UiBuilder::Sliced("bar_back", parent, pos, kBar)->SetRaycastTarget(false);
    Image* fill = UiBuilder::Sliced("bar_fill", parent, pos, kBar, "imageFill");
    // With a horizontal fill the owner shows progress by setting a fraction from 0 to 1, without
    // resizing the image.
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    // The label is 10 taller than the bar, 44 against 34, to give the figures room.
    Text* t = PanelChrome::Label(parent, "", pos, {kBar.x, kBar.y + 10}, Text::kSmallSize, PaletteRole::TextOnButton);
    UiBuilder::Outlined(t)->SetRaycastTarget(false);
    figures = Ref<Text>(t);
    return fill;
}

// A 1 by 1 box with no picture of its own. It groups its children, so that a component can show or
// hide them with one SetActive, and their positions count from its place.
GameObject* Part(GameObject* parent, const char* name, Vec2 pos = {0, 0}) {
    return UiBuilder::Box(name, parent, pos, {1, 1});
}

// Builds the current quest's row. Each face of the widget is a separate part stored in QuestItem,
// which can then switch between them without rebuilding anything.
void QuestCard(GameObject* body) {
    GameObject* card = UiBuilder::Sliced("panel_inset", body, {0, 190}, kCard, "QuestItem")->gameObject();
    // Built inactive, so that its first refresh runs when the panel shows it, with every part set.
    card->SetActive(false);
    auto* item = card->AddComponent<QuestItem>();
    item->TextGoal = Ref<Text>(Caption(card, 0, {0, 120}, {540, 60}));
    item->TextGoal.Get()->SetBold(true);

    GameObject* left = Part(card, "objLeftNormal", {-200, 10});
    GameObject* icons = Resources::Instantiate(GameItems::kTemplate, left);
    // Without an instance gameItems stays unset, and the rest of the card is still built.
    if (icons) item->gameItems = Ref<GameItems>(icons->GetComponent<GameItems>());
    Text* count = PanelChrome::Label(left, "", {30, -50}, {120, 44}, Text::kBodySize, PaletteRole::TextOnButton);
    item->textRewardCount = Ref<Text>(UiBuilder::Outlined(count));
    item->objLeftNormal = left->ref();
    // Sits at the same place as objLeftNormal, (-200, 10), so showing both at once would overlap
    // them.
    GameObject* clock = UiBuilder::Sprite("icon_clock", card, {-200, 10}, {120, 120}, "objLeftClock")->gameObject();
    item->objLeftClock = clock->ref();

    GameObject* slider = Part(card, "objSlider", {60, 30});
    // One call fills two fields: Bar returns the fill image and writes the figures' Ref through
    // its last argument.
    item->imageFill = Ref<Image>(Bar(slider, {0, 0}, item->textProgress));
    item->objSlider = slider->ref();

    GameObject* right = Part(card, "objRightNormal", {60, -90});
    GameObject* time = Part(right, "objRightNormalTime", {-90, 0});
    UiBuilder::Sprite("icon_clock", time, {-70, 0}, {52, 52})->SetRaycastTarget(false);
    item->textLeftTime = Ref<Text>(Caption(time, 0, {20, 0}, {150, 50}));
    item->objRightNormalTime = time->ref();
    // Shares the place of the time group, left of the Claim button, so the check mark can stand in
    // for the clock and time.
    GameObject* done = Part(right, "objRightNormalComplete", {-90, 0});
    UiBuilder::Sprite("icon_check", done, {0, 0}, {64, 64})->SetRaycastTarget(false);
    item->objRightNormalComplete = done->ref();
    Button* claim = CardButton(right, "button_primary", kTextClaim, {110, 0}, Call(*item, &QuestItem::OnButtonClaimTaped));
    item->buttonClaim = Ref<Button>(claim);
    item->animatorClaim = Pulse(claim->gameObject());
    item->objRightNormal = right->ref();

    // A sibling of objRightNormal and not its child, so hiding the normal face does not hide this
    // one.
    GameObject* timeUp = Part(card, "objRightTimeUp", {60, -20});
    Text* over = Caption(timeUp, kTextTimeUp, {0, 50}, {300, 60}, Text::kTitleSize);
    over->SetColor(Palette::Of(PaletteRole::Warning));
    item->buttonDismiss =
        Ref<Button>(CardButton(timeUp, "button_secondary", kTextDismiss, {0, -70}, Call(*item, &QuestItem::OnButtonDismissTaped)));
    item->objRightTimeUp = timeUp->ref();
    card->SetActive(true);
}

// Builds one win counter row. The goal decides the object's name, the counter it shows and the tap
// handler: 10 gives "QuestPassLevels10" and OnButtonCollectTaped.
void Counter(GameObject* body, int goal, int titleText, float y) {
    GameObject* row = UiBuilder::Sliced("panel_inset", body, {0, y}, kCounter, "QuestPassLevels" + std::to_string(goal))->gameObject();
    // Inactive for the same reason as the quest card: OnEnable reads passLevels and the
    // references. Were the row active now, the 10-win row would first draw with the default goal
    // of 3.
    row->SetActive(false);
    auto* counter = row->AddComponent<QuestPassLevels>();
    counter->passLevels = static_cast<float>(goal);
    Caption(row, titleText, {40, 70}, {380, 50})->SetBold(true);

    Image* chest = UiBuilder::Sprite("icon_chest", row, {-200, 10}, {130, 130}, "chestSg");
    chest->SetRaycastTarget(false);
    auto* skeleton = chest->gameObject()->AddComponent<SkeletonAnimation>();
    skeleton->DefineAnimation(kChestIdle, 1.2f);
    // The chest idles from the start; RefreshContent only changes its speed, half until the
    // counter is full.
    skeleton->SetAnimation(0, kChestIdle, true);
    counter->chestSg = Ref<SkeletonAnimation>(skeleton);

    counter->imageFill = Ref<Image>(Bar(row, {20, 10}, counter->textProgrees));
    UiBuilder::Sprite("icon_clock", row, {-80, -65}, {44, 44})->SetRaycastTarget(false);
    Text* left = Caption(row, 0, {40, -65}, {200, 44}, Text::kSmallSize);
    counter->textLeftTime = Ref<Text>(left);

    GameObject* collect = Part(row, "objCollect", {195, -50});
    // The pointer type is written out because the two handlers open different chests. A goal other
    // than 3 gets the 10-win handler, matching how the model picks its counter.
    void (QuestPassLevels::*handler)() =
        goal == 3 ? &QuestPassLevels::OnButtonCollect3LevelsTaped : &QuestPassLevels::OnButtonCollectTaped;
    Button* button = CardButton(collect, "button_primary", kTextCollect, {0, 0}, Call(*counter, handler), {170, 80});
    counter->buttonCollect = Ref<Button>(button);
    counter->animatorCollect = Pulse(button->gameObject());
    // Points at the button's own label, which RefreshContent switches on when the counter is full.
    counter->objTextCollect = Ref<GameObject>(button->GetComponentInChildren<Text>(true)->gameObject());
    GameObject* check = UiBuilder::Sprite("icon_check", collect, {0, 60}, {48, 48}, "objCheck")->gameObject();
    check->SetActive(false);
    counter->objCheck = check->ref();
    counter->objCollect = collect->ref();
    row->SetActive(true);
}

// Stacks the rows from the top down. The body is 1040 high, so it spans 520 to -520: the quest
// card covers 355 to 25, the 3-win row -10 to -240 and the 10-win row -255 to -485. A taller row
// needs the ones below it moved.
void QuestPanel(UIQuest& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextQuest);
    PanelTemplate::CloseButton(body, panel);
    Caption(body, kTextLead, {0, 410}, {560, 50}, Text::kSmallSize);
    QuestCard(body);
    Counter(body, 3, kTextPass3, -125);
    Counter(body, 10, kTextPass10, -370);
}

// The alert dot of a button that has something waiting.
GameObject* Badge(GameObject* button, Vec2 pos) {
    Image* badge = UiBuilder::Sprite("circle", button, pos, {40, 40}, "objTips");
    badge->SetColor(Palette::Of(PaletteRole::Warning));
    // Neither the dot nor its mark takes raycasts, so a tap on them still reaches the button.
    badge->SetRaycastTarget(false);
    Text* mark = PanelChrome::Label(badge->gameObject(), "!", {0, 1}, {36, 36}, Text::kSmallSize, PaletteRole::TextOnButton);
    mark->SetBold(true);
    mark->SetRaycastTarget(false);
    return badge->gameObject();
}

// Builds the home map's quest button, inactive until objTips and animator are set on its
// component.
GameObject* BuildMapButton(GameObject* parent) {
    GameObject* root = UiBuilder::Sliced("button_secondary", parent, {0, 0}, {110, 110}, ItemQuestMap::kTemplate)->gameObject();
    root->SetActive(false);
    UiBuilder::Sprite("icon_quest", root, {0, 4}, {80, 80})->SetRaycastTarget(false);
    auto* item = root->AddComponent<ItemQuestMap>();
    // At (42, 42) the 40-wide dot reaches 62 from the centre, 7 past the edge of the 110-wide
    // button, so it overhangs the corner.
    item->objTips = Badge(root, {42, 42})->ref();
    // The pulse is on the root, so the icon and the dot scale along with the button.
    item->animator = Pulse(root);
    auto* button = root->AddComponent<Button>();
    button->onClick.Add(button, Call(*item, &ItemQuestMap::OnButtonTaped));
    root->SetActive(true);
    return root;
}

// Needs no inactive phase: QuestItemsInLosePanel has no references to fill and does no work on
// enabling.
GameObject* BuildLosePanelButton(GameObject* parent) {
    GameObject* root = UiBuilder::Box(QuestItemsInLosePanel::kTemplate, parent, {0, 0}, {360, 96});
    auto* item = root->AddComponent<QuestItemsInLosePanel>();
    Button* b = PanelTemplate::Button(root, "button_secondary", "", {0, 0}, {360, 96},
                                      Call(*item, &QuestItemsInLosePanel::OnButtonShowQuestPanel));
    PanelTemplate::CardText(b->GetComponentInChildren<Text>(true), kTextQuest);
    UiBuilder::Sprite("icon_quest", b->gameObject(), {-140, 0}, {60, 60})->SetRaycastTarget(false);
    return root;
}

} // namespace

// Hands over the builders without building anything here. It has to run before one of these
// templates is asked for.
void QuestTemplates::Register() {
    PanelTemplate::Register<UIQuest>(UIPanelType::UIQuest, QuestPanel);
    Resources::Register(ItemQuestMap::kTemplate, BuildMapButton);
    Resources::Register(QuestItemsInLosePanel::kTemplate, BuildLosePanelButton);
}
