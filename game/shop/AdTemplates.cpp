/*
 * Builds the advert displays from code and wires them to their components. Register ties two
 * builders to their panel types; each lays out the body and stores the parts the panel works with
 * in its fields. The two Add methods build a widget under a given parent at once, keeping its root
 * inactive until the fields are set. Tap handlers made here hold a Ref to their owner, and
 * pictures, badges and marks drawn over a button switch off their raycasts so that they don't
 * catch its taps.
 */
#include "game/shop/AdTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelTemplate.h"
#include "game/shop/IconAd.h"
#include "game/shop/MoreGamesItem.h"
#include "game/shop/ShopParts.h"
#include "game/shop/UIBigAd.h"
#include "game/shop/UIMoreGames.h"

using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

// Card texts.
constexpr int kMoreGamesText = 2, kCancelText = 19, kDownloadText = 61, kExitText = 255;
constexpr const char* kNewMark = "NEW";

constexpr Vec2 kBigAdBody{620, 1000};
constexpr Vec2 kMoreGamesBody{640, 1040};
constexpr Vec2 kBigTile{580, 340};
// Two small tiles and the 16 between them make 576, so a row nearly fills the big tile's 580.
constexpr Vec2 kSmallTile{280, 250};

// Binds a method through a Ref, looked up at each tap, so a tap after the owner is gone does
// nothing. A raw pointer would dangle there.
template <class Owner>
std::function<void()> Call(Owner* owner, void (Owner::*handler)()) {
    return [ref = Ref<Owner>(owner), handler] {
        if (Owner* o = ref.Get()) (o->*handler)();
    };
}

// A red badge with a number on it; the number's parent is the badge.
Text* CountBadge(GameObject* parent, Vec2 pos, float size) {
    Image* badge = Ui::Sprite("circle", parent, pos, {size, size}, "Badge");
    badge->SetColor(engine::Palette::Of(engine::PaletteRole::Warning));
    badge->SetRaycastTarget(false);
    // Starts at "0"; the caller keeps the returned text to write the count. Its box is a little
    // smaller than the circle, 48 by 44 for a badge of 52.
    return ShopParts::Caption(badge->gameObject(), "0", {0, 0}, {size - 4, size - 8}, Text::kSmallSize);
}

GameObject* NewMark(GameObject* tile, Vec2 pos) {
    Image* pill = Ui::Sliced("button_warning", tile, pos, {104, 48}, "Mark");
    pill->SetRaycastTarget(false);
    ShopParts::Caption(pill->gameObject(), kNewMark, {0, 0}, {92, 40}, Text::kSmallSize);
    return pill->gameObject();
}

// The download button: the store's arrow and its word.
GameObject* DownloadButton(GameObject* parent, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Text* label = nullptr;
    engine::Button* b = ShopParts::PriceButton(parent, "button_primary", "icon_download", pos, size, std::move(onClick), &label);
    PanelTemplate::CardText(label, kDownloadText);
    label->SetFontSize(Text::kButtonSize);
    b->gameObject()->SetName("ButtonDownload");
    return b->gameObject();
}

// One more-games tile: the framed image, its new mark and its download button, all tapping
// through to the slot.
void Tile(UIMoreGames& panel, GameObject* body, int slot, Vec2 pos) {
    const bool big = slot == 0;
    const Vec2 size = big ? kBigTile : kSmallTile;
    const Vec2 image = big ? Vec2{540, 230} : Vec2{240, 150};
    // The same callback serves the frame and the download button, so a tap on either reports the
    // same slot.
    auto tap = [ref = Ref<UIMoreGames>(&panel), slot] {
        if (UIMoreGames* p = ref.Get()) p->OnButtonMoreGamesTaped(slot);
    };
    engine::Button* frame = PanelTemplate::Button(body, "panel_inset", "", pos, size, tap);
    GameObject* tile = frame->gameObject();
    tile->SetName("Tile" + std::to_string(slot));
    // Puts the image's top edge 16 below the tile's: for the big tile 340/2 - 230/2 - 16 = 39, and
    // 39 + 115 = 154 against a top at 170.
    Image* picture = Ui::Sprite("white", tile, {0, size.y / 2 - image.y / 2 - 16}, image, "Icon");
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    // The three lists grow together by one per tile, so a tile's index equals its slot only while
    // tiles are built in slot order from 0.
    panel.iconImage.emplace_back(picture);
    panel.mark.push_back(NewMark(tile, {-size.x / 2 + 58, size.y / 2 - 10})->ref());
    const Vec2 button = big ? Vec2{280, 80} : Vec2{300, 96};
    // The big tile's button has its centre at -170 + 14 + 40 = -116, so its lower edge stays 14
    // above the tile's.
    panel.downloadButton.push_back(DownloadButton(tile, {0, -size.y / 2 + 14 + button.y * (big ? 0.5f : 0.35f)}, button, tap)->ref());
}

void BuildMoreGames(UIMoreGames& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kMoreGamesBody);
    Text* title = PanelTemplate::CardText(PanelTemplate::Title(body), kMoreGamesText);
    PanelTemplate::CloseButton(body, panel);
    panel.count = Ref<Text>(CountBadge(body, {-210, title->transform().localPosition().y}, 52));
    Tile(panel, body, 0, {0, 240});
    // Slots 1 and 2 form the upper row and 3 and 4 the lower one: columns at x = -148 and 148,
    // rows at y = -110 and -376.
    for (int i = 0; i < 4; ++i)
        Tile(panel, body, i + 1, {(i % 2 == 0 ? -1.0f : 1.0f) * (kSmallTile.x / 2 + 8), -110 - (i / 2) * (kSmallTile.y + 16)});
}

// The cancel button names UIBasePanel for Call because its handler is that class's method; from a
// UIBigAd pointer and that method, Owner could not be deduced.
void BuildBigAd(UIBigAd& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kBigAdBody);
    PanelTemplate::CardText(PanelTemplate::Title(body), kMoreGamesText);
    PanelTemplate::CloseButton(body, panel);
    GameObject* frame = Ui::Sliced("panel_inset", body, {0, 110}, {560, 560}, "Frame")->gameObject();
    Image* image = Ui::Sprite("white", frame, {0, 0}, {524, 524}, "imageAd");
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    panel.imageAd = Ref<Image>(image);
    DownloadButton(body, {0, -250}, {340, 100}, Call(&panel, &UIBigAd::OnButtonDownloadTaped));
    // The cancel of the exit screen keeps the player in the game: the panel's ordinary close.
    engine::Button* cancel = PanelTemplate::Button(body, "button_secondary", "", {-140, -380}, {250, 96},
                                                   Call<UIBasePanel>(&panel, &UIBasePanel::OnCloseButtonTaped));
    PanelTemplate::CardText(cancel->GetComponentInChildren<Text>(), kCancelText);
    cancel->gameObject()->SetName("buttonCancel");
    panel.buttonCancel = cancel->gameObject()->ref();
    engine::Button* exit =
        PanelTemplate::Button(body, "button_warning", "", {140, -380}, {250, 96}, Call(&panel, &UIBigAd::OnButtonExitTaped));
    PanelTemplate::CardText(exit->GetComponentInChildren<Text>(), kExitText);
    exit->gameObject()->SetName("buttonExit");
    panel.buttonExit = exit->gameObject()->ref();
}

// A round button of the map's side columns, its body taking the taps.
engine::Button* RoundButton(GameObject* parent, Vec2 centre, const std::string& sprite, const std::string& icon) {
    Image* body = Ui::Sliced(sprite, parent, centre, {AdTemplates::kRound, AdTemplates::kRound}, "body");
    Ui::Sprite(icon, body->gameObject(), {0, 2}, {72, 72}, "icon")->SetRaycastTarget(false);
    return body->gameObject()->AddComponent<engine::Button>();
}

// Where a child sits to be centred in a box pinned at `anchor`.
Vec2 Centre(Vec2 anchor) { return {(0.5f - anchor.x) * AdTemplates::kRound, (0.5f - anchor.y) * AdTemplates::kRound}; }

} // namespace

void AdTemplates::Register() {
    PanelTemplate::Register<UIMoreGames>(UIPanelType::UIMoreGames, BuildMoreGames);
    PanelTemplate::Register<UIBigAd>(UIPanelType::UIBigAd, BuildBigAd);
}

// At the top, between the lives and the mall's entrance: the side columns are full.
GameObject* AdTemplates::AddMoreGamesItem(GameObject* homeRoot) {
    const float m = engine::UICoordinates::kSafeMargin;
    // With this anchor Centre gives (0, -50), half a button below the pinned point, which puts the
    // round body in the middle of its box.
    const Vec2 anchor{0.5f, 1};
    GameObject* root = Ui::Pinned("MoreGamesItem", homeRoot, anchor, {40, -m}, {kRound, kRound});
    root->SetActive(false); // wired before its first look
    auto* item = root->AddComponent<MoreGamesItem>();
    RoundButton(root, Centre(anchor), "button_secondary", "icon_more_games")
        ->onClick.Add(item, Call(item, &MoreGamesItem::OnButtonMoreGamesTaped));
    // The body's upper right corner is 50 from its centre both ways; 38 keeps the badge's centre
    // 12 inside it.
    item->textCount = Ref<Text>(CountBadge(root, Centre(anchor) + Vec2{kRound / 2 - 12, kRound / 2 - 12}, 44));
    root->SetActive(true);
    return root;
}

GameObject* AdTemplates::AddIconAd(GameObject* parent, Vec2 anchor, Vec2 offset) {
    GameObject* root = Ui::Pinned("IconAd", parent, anchor, offset, {kRound, kRound});
    root->SetActive(false);
    auto* widget = root->AddComponent<IconAd>();
    GameObject* content = Ui::Box("objContent", root, Centre(anchor), {kRound, kRound});
    Ui::Sliced("panel_inset", content, {0, 0}, {kRound, kRound}, "frame")->SetRaycastTarget(false);
    Image* icon = Ui::Sprite("white", content, {0, 0}, {kRound - 14, kRound - 14}, "adImage");
    icon->SetPreserveAspect(true);
    // The image carries the button, as the frame takes no raycasts.
    icon->gameObject()->AddComponent<engine::Button>();
    widget->adImage = Ref<Image>(icon);
    widget->objContent = content->ref();
    // At y = 46 the 48-high mark reaches 70, 20 above the box's top edge.
    widget->objTips = NewMark(content, {0, kRound / 2 - 4})->ref();
    root->SetActive(true);
    return root;
}
