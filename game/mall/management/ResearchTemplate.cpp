/*
 * Builds the research panel's objects in code and stores references to the parts in the fields of
 * UIResearch, ResearchItem and ResearchStars. Build lays out the gear bar, the three trees, the
 * bottom area and last the lock, and each BuildTree returns the y from which the next part is
 * placed. Tap handlers hold a Ref to the panel and test it when they run, so a tap does nothing
 * once that Ref is empty. What a tap means is left to the UIResearch methods they call.
 */
#include "game/mall/management/ResearchTemplate.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/app/PanelTemplate.h"
#include "game/mall/management/ResearchItem.h"
#include "game/mall/management/ResearchStars.h"
#include "game/mall/management/UIResearch.h"
#include "game/mall/simulation/CashIcon.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kBody{700, 1220};
constexpr Vec2 kItem{88, 88};
// Items are 88 wide, so a pitch of 100 leaves a gap of 12 between neighbours, across and down.
constexpr float kPitch = 100;
constexpr int kColumns = 6;
constexpr int kResearchText = 259, kLockText = 260;

// Indexed by tree number, so the order has to stay green, blue, red as in ResearchType.
constexpr std::array<engine::Color, ResearchModel::kTreeCount> kTreeColours = {
    engine::Color{0.20f, 0.78f, 0.35f, 1}, engine::Color{0.24f, 0.65f, 1.0f, 1}, engine::Color{1.0f, 0.33f, 0.27f, 1}};
constexpr engine::Color kGold{1.0f, 0.8f, 0.0f, 1};

// Makes 18 names, six for each row of the tree: item 7 is "map_tile_1_1", and items 5, 11 and 17
// are the cash icon. Those three are also the items that use bonus row B in ResearchModel.
std::vector<std::string> GreenPictures() {
    std::vector<std::string> p;
    for (int row = 0; row < 3; ++row) {
        for (int b = 0; b < 5; ++b) p.push_back("map_tile_" + std::to_string(row) + "_" + std::to_string(b));
        p.emplace_back("icon_cash");
    }
    return p;
}
// One picture for each of the 12 items of tree 1, in item order. BuildTree indexes the list by
// item number without a range check, so it must not be shorter than the tree's item count.
const std::vector<std::string> kBluePictures = {"icon_clock", "icon_video", "icon_lock",  "icon_clock",
                                                "icon_star",  "icon_video", "icon_clock", "icon_video",
                                                "icon_lock",  "icon_clock", "icon_star",  "icon_cash"};
// The same rule holds for the 18 items of tree 2.
const std::vector<std::string> kRedPictures = {"icon_avatar", "icon_avatar", "icon_coin",   "icon_avatar", "icon_avatar",
                                               "icon_clock",  "icon_avatar", "icon_avatar", "icon_avatar", "icon_coin",
                                               "icon_clock",  "icon_clock",  "icon_avatar", "icon_avatar", "icon_avatar",
                                               "icon_avatar", "icon_avatar", "icon_clock"};

// The text may shrink down to size 12 to fit its box, and it ignores taps so that it doesn't block
// a button it lies on.
Text* Small(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize = Text::kSmallSize) {
    Text* t = Ui::Outlined(Ui::Label(parent, text, pos, size, fontSize, engine::PaletteRole::TextOnButton));
    t->SetBestFit(true, 12);
    t->SetRaycastTarget(false);
    return t;
}

// A tinted panel that ignores taps; it serves as the two highlight rims and as the mask, which
// lies over the item's tappable body.
GameObject* Frame(GameObject* parent, const char* name, Vec2 size, engine::Color colour) {
    engine::Image* frame = Ui::Sliced("panel_inset", parent, {0, 0}, size, name);
    frame->SetColor(colour);
    frame->SetRaycastTarget(false);
    return frame->gameObject();
}

// Creates the maximum number of stars up front; SetLevel later only switches them on and off.
ResearchStars* Stars(GameObject* item) {
    GameObject* bar = Ui::Box("Stars", item, {0, 0}, kItem);
    auto* stars = bar->AddComponent<ResearchStars>();
    for (int j = 0; j < ResearchModel::kMaxLevel; ++j) {
        // Centres run from x -36 to 36 in steps of 8, so the ten stars stay within the 88 wide
        // item. Each is 9 wide and overlaps its neighbour by 1.
        engine::Image* star = Ui::Sprite("icon_star", bar, {-36 + 8 * static_cast<float>(j), -36}, {9, 9}, "Star" + std::to_string(j));
        star->SetRaycastTarget(false);
        stars->objStars[static_cast<size_t>(j)] = Ref<GameObject>(star->gameObject());
    }
    stars->textLevel = Ref<Text>(Small(bar, "", {0, 34}, {84, 20}, 16));
    return stars;
}

// Builds one item with its state markers and fills the fields that RefreshContent switches on and
// off. The type and index set here are what the item later uses to look itself up in
// ResearchModel, so they must match its tree and place.
ResearchItem* BuildItem(UIResearch& panel, GameObject* parent, int tree, int index, Vec2 pos, const std::string& picture) {
    GameObject* view = Ui::Box("Item" + std::to_string(index), parent, pos, kItem);
    auto* item = view->AddComponent<ResearchItem>();
    item->type = tree;
    item->index = index;
    // The gold frame is 14 larger than the item and the white one 8, so they reach 7 and 4 past
    // each edge and can be told apart when both are on.
    item->objCurrentOpen = Ref<GameObject>(Frame(view, "CurrentOpen", kItem + Vec2{14, 14}, kGold));
    item->objSelect = Ref<GameObject>(Frame(view, "Select", kItem + Vec2{8, 8}, engine::Color{1, 1, 1, 1}));
    engine::Color back = kTreeColours[static_cast<size_t>(tree)];
    engine::Image* body = Ui::Sliced("panel_inset", view, {0, 0}, kItem, "Back");
    body->SetColor(back);
    Ui::Sprite(picture, view, {0, 2}, {58, 58}, "Icon")->SetRaycastTarget(false);
    item->researchStars = Ref<ResearchStars>(Stars(view));
    GameObject* mask = Frame(view, "Mask", kItem, engine::Color{0.1f, 0.1f, 0.15f, 0.6f});
    Ui::Sprite("icon_lock", mask, {0, 0}, {34, 34})->SetRaycastTarget(false);
    item->objMask = Ref<GameObject>(mask);
    engine::Image* arrow = Ui::Sprite("icon_arrow_up", view, {30, 30}, {30, 30}, "UpgradeArrow");
    arrow->SetRaycastTarget(false);
    item->objUpgradeArrow = Ref<GameObject>(arrow->gameObject());
    Ref<UIResearch> owner(&panel);
    Ref<ResearchItem> self(item);
    // The button sits on the body image, the one part of the item that still takes taps; the icon,
    // stars, mask, frames and arrow all have theirs turned off.
    body->gameObject()->AddComponent<engine::Button>()->onClick.Add(body, [owner, self] {
        if (UIResearch* p = owner.Get()) p->OnButtonItemTaped(self.Get());
    });
    return item;
}

// One tree's items, kColumns a row from `top` down; returns the y below the last row.
float BuildTree(UIResearch& panel, GameObject* body, int tree, float top, const std::vector<std::string>& pictures,
                std::vector<Ref<ResearchItem>>& items) {
    const int count = ResearchModel::ItemCount(tree);
    for (int i = 0; i < count; ++i) {
        // Centres the six columns on x 0: column 0 is at -250 and column 5 at 250.
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kPitch;
        // The integer division gives the row, so item 7 lands in row 1, one pitch below `top`.
        const float y = top - static_cast<float>(i / kColumns) * kPitch;
        // Items are appended in index order, so a position in the list equals the item's index.
        items.emplace_back(BuildItem(panel, body, tree, i, {x, y}, pictures[static_cast<size_t>(i)]));
    }
    // Rounds up to whole rows: 12 items give 17 / 6 = 2 rows and 18 give 23 / 6 = 3, where a
    // part-filled row would still count as one.
    return top - static_cast<float>((count + kColumns - 1) / kColumns) * kPitch;
}

void BuildGearBar(UIResearch& panel, GameObject* body, float y) {
    Ref<UIResearch> owner(&panel);
    for (int k = 0; k < ResearchModel::kTreeCount; ++k) {
        // The pills are centred at -220, 0 and 220; at 200 wide they stand 20 apart.
        const float x = (static_cast<float>(k) - 1) * 220;
        GameObject* pill = Ui::Sliced("hud_pill", body, {x, y}, {200, 60}, "Gears" + std::to_string(k))->gameObject();
        Ui::Sprite("icon_gear", pill, {-70, 0}, {46, 46})->SetColor(kTreeColours[static_cast<size_t>(k)]);
        panel.textsGearCount[static_cast<size_t>(k)] = Ref<Text>(Small(pill, "0", {0, 0}, {90, 44}, Text::kBodySize));
        // All three plus buttons call the same handler, which isn't told the colour.
        PanelTemplate::IconButton(pill, "icon_plus", {72, 0}, {52, 52}, [owner] {
            if (UIResearch* p = owner.Get()) p->OnButtonAddGearTaped();
        });
    }
}

// Builds the area for the selected item: picture, description, next bonus and the action button.
// Texts start empty, and the parts that change are kept in panel fields to be filled later.
void BuildBottom(UIResearch& panel, GameObject* body, float y) {
    GameObject* info = Ui::Sliced("panel_inset", body, {0, y}, {660, 200}, "BottomInfo")->gameObject();
    panel.objBottomInfo = Ref<GameObject>(info);
    // The ring is 146 wide and the circle on the same centre 130, which leaves a band of 8 all
    // round.
    panel.imageBottomRing = Ref<engine::Image>(Ui::Sprite("circle", info, {-250, 10}, {146, 146}, "Ring"));
    panel.imageBottomCircle = Ref<engine::Image>(Ui::Sprite("circle", info, {-250, 10}, {130, 130}, "Circle"));
    panel.imageBottomContent = Ref<engine::Image>(Ui::Sprite("icon_cash", info, {-250, 10}, {90, 90}, "Content"));
    Text* content = Ui::Label(info, "", {70, 45}, {440, 96}, Text::kSmallSize, engine::PaletteRole::TextOnPanel);
    content->SetWrap(true);
    content->SetBestFit(true, 14);
    panel.textBottomContent = Ref<Text>(content);
    GameObject* next = Ui::Box("Next", info, {-60, -45}, {200, 44});
    Ui::Sprite("icon_arrow_up", next, {-70, 0}, {34, 34});
    panel.textBottomNextPer = Ref<Text>(Ui::Label(next, "", {20, 0}, {150, 40}, Text::kBodySize, engine::PaletteRole::Cash));
    panel.objBottomNext = Ref<GameObject>(next);
    Ref<UIResearch> owner(&panel);
    engine::Button* button = PanelTemplate::Button(info, "button_primary", "", {190, -50}, {240, 84}, [owner] {
        if (UIResearch* p = owner.Get()) p->OnButtonUnlockLevelUpTaped();
    });
    GameObject* go = button->gameObject();
    go->SetName("BottomButton");
    // Looked up before the gear count's text is added to the button, so that text can't be the one
    // found. The label is then moved right and narrowed to make room for the gear on the left.
    Text* label = go->GetComponentInChildren<Text>();
    label->transform().SetLocalPosition({30, 0, 0});
    label->transform().SetSize({150, 70});
    panel.textBottomButtonText = Ref<Text>(label);
    panel.ImageBottomGear = Ref<engine::Image>(Ui::Sprite("icon_gear", go, {-90, 8}, {40, 40}, "Gear"));
    panel.textBottomGearCount = Ref<Text>(Small(go, "", {-90, -24}, {60, 26}, 20));
    panel.objBottomButton = Ref<GameObject>(go);
    // This close icon goes to the unselect handler and not to the panel's own close button.
    PanelTemplate::IconButton(info, "icon_close", {300, 72}, {56, 56}, [owner] {
        if (UIResearch* p = owner.Get()) p->OnButtonUnselectTaped();
    })->gameObject()->SetName("ButtonUnselect");
}

// Builds the cover shown over the research area, from y `top` down to y `bottom`. Its children are
// placed from its own centre, so they move with it when either edge changes.
void BuildLock(UIResearch& panel, GameObject* body, float top, float bottom) {
    const float h = top - bottom;
    GameObject* lock = Ui::Sliced("panel_inset", body, {0, (top + bottom) / 2}, {670, h}, "Lock")->gameObject();
    lock->GetComponent<engine::Image>()->SetColor(engine::Color{0.93f, 0.88f, 0.78f, 0.97f});
    panel.objLock = Ref<GameObject>(lock);
    GameObject* figure = Ui::Sprite("icon_lock", lock, {0, 160}, {200, 200}, "LockFigure")->gameObject();
    auto* skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    // The figure is a plain sprite, so its clips are defined here by name; code that plays one
    // must use these same names.
    for (const char* clip : {"lock", "ready", "unlock"}) skeleton->DefineAnimation(clip, 0.6f);
    panel.skeletonGraphicLock = Ref<engine::SkeletonAnimation>(skeleton);
    Text* pitch = Ui::Label(lock, MultiLanguage::GetLanguageStringById(kLockText), {0, -10}, {560, 110}, Text::kBodySize,
                            engine::PaletteRole::TextOnPanel);
    pitch->SetWrap(true);
    // The unlock price is shown with the icon of cash type 0, the one that matches Green.
    Ui::Sprite(CashIcon::GetCashSprite(0), lock, {-70, -120}, {56, 56}, "Cash");
    panel.textLockOpenCash =
        Ref<Text>(Ui::Outlined(Ui::Label(lock, ResearchModel::kUnlockPrice, {30, -120}, {160, 60}, Text::kTitleSize,
                                         engine::PaletteRole::TextOnButton)));
    Ref<UIResearch> owner(&panel);
    engine::Button* unlock = PanelTemplate::Button(lock, "button_warning", MultiLanguage::GetLanguageStringById(UIResearch::kUnlockText),
                                                   {0, -220}, {260, 92}, [owner] {
                                                       if (UIResearch* p = owner.Get()) p->OnButtonUnlockTaped();
                                                   });
    unlock->gameObject()->SetName("ButtonUnlock");
    panel.buttonLockUnlock = Ref<engine::Button>(unlock);
}

// With the present sizes the trees start at y 410, 96 and -118 and end at -418, which puts the
// bottom area's centre at -478. It then spans -378 to -578, inside the body's lower edge at -610,
// so a taller tree or a larger gap would soon push it out.
void Build(UIResearch& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBody);
    PanelTemplate::MallText(PanelTemplate::Title(body), kResearchText);
    PanelTemplate::CloseButton(body, panel);
    // The trees share one gear and one ring picture, and colour alone tells them apart.
    for (int t = 0; t < ResearchModel::kTreeCount; ++t) {
        panel.spriteGears[static_cast<size_t>(t)] = "icon_gear";
        panel.spritesBottomRing[static_cast<size_t>(t)] = "circle";
        panel.colorsBottom[static_cast<size_t>(t)] = kTreeColours[static_cast<size_t>(t)];
    }
    // The lists are filled before the trees are built, because BuildTree reads the pictures from
    // these panel fields.
    panel.spritesGreenContent = GreenPictures();
    panel.spritesBlueContent = kBluePictures;
    panel.spritesRedContent = kRedPictures;

    const float gearY = kBody.y / 2 - 130;
    BuildGearBar(panel, body, gearY);
    const float treesTop = gearY - 70;
    float y = BuildTree(panel, body, 0, treesTop, panel.spritesGreenContent, panel.greenItems);
    y = BuildTree(panel, body, 1, y - 14, panel.spritesBlueContent, panel.blueItems);
    y = BuildTree(panel, body, 2, y - 14, panel.spritesRedContent, panel.redItems);
    BuildBottom(panel, body, y - 60);
    // The lock spans y 524 to -590, so it covers the gear bar at 480 as well as the trees and the
    // bottom area, and leaves the title above it clear.
    BuildLock(panel, body, treesTop + kItem.y / 2 + 70, -kBody.y / 2 + 20);
}

} // namespace

// Build is local to this source file, so this is how the rest of the program gets to it.
void ResearchTemplate::Register() { PanelTemplate::Register<UIResearch>(UIPanelType::UIResearch, Build); }
