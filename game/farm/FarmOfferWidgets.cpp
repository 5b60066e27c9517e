/*
 * Builds the home map's offer widgets as trees of UI objects. Each builder makes a holder, adds
 * the widget component to it, hangs the visible parts below and stores refs to those parts in the
 * component's fields. A tap on a part runs a member function of that component through OnTap.
 * Apart from the cow, the parts that take taps start inactive.
 */
#include "game/farm/FarmOfferWidgets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/farm/AllPacksItem.h"
#include "game/farm/CowVideoIcon.h"
#include "game/farm/DailyLoginFarmItem.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/RainItem.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr Vec2 kButton{120, 120};
// The path's own heights of -6 to 14 are added to this, so the cow's nodes lie between -156 and
// -136 in the view.
constexpr float kCowY = -150;

// Adds a new Button on each call, so call it once per object. The handler keeps a bare pointer to
// the target, which here is the component on the tapped object's parent holder.
template <class T>
void OnTap(GameObject* go, T* target, void (T::*handler)()) {
    go->AddComponent<engine::Button>()->onClick.Add(target, [target, handler] { (target->*handler)(); });
}

// Starts empty; the builder or the widget sets the text later. Raycasts are off so that a tap on
// the text reaches what lies beneath it.
Text* Caption(GameObject* parent, Vec2 pos, Vec2 size) {
    Text* t = Ui::Outlined(Ui::Label(parent, "", pos, size, Text::kSmallSize, engine::PaletteRole::TextOnButton));
    t->SetBestFit(true, 16);
    t->SetRaycastTarget(false);
    return t;
}

// An image that shows but takes no tap of its own.
engine::Image* Picture(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size, const std::string& name) {
    engine::Image* img = Ui::Sprite(sprite, parent, pos, size, name);
    img->SetRaycastTarget(false);
    return img;
}

void AddCloud(GameObject* view) {
    // Far enough from the left column that the share button does not cover the rain's countdown.
    GameObject* holder = Ui::Box("RainItem", view, {-120, -68}, {220, 150});
    auto* item = holder->AddComponent<RainItem>();
    // Made with Ui::Sprite and not Picture, since the cloud itself has to take the tap; the rain
    // and the finger on it let taps through.
    GameObject* cloud = Ui::Sprite("farm_cloud", holder, {0, 20}, {200, 150}, "Cloud")->gameObject();
    cloud->SetActive(false);
    item->objCloud = cloud->ref();
    GameObject* rain = Picture("farm_rain", cloud, {0, -50}, {130, 70}, "Rain")->gameObject();
    rain->SetActive(false);
    item->gameObjectRain = rain->ref();
    Text* time = Caption(cloud, {0, -95}, {210, 40});
    time->gameObject()->SetActive(false);
    item->textTime = Ref<Text>(time);
    GameObject* finger = Picture("guide_hand", cloud, {-40, -60}, {72, 72}, "Finger")->gameObject();
    finger->SetActive(false);
    item->gameObjectFinger = Ref<OnlyOneGuide>(finger->AddComponent<OnlyOneGuide>());
    OnTap(cloud, item, &RainItem::OnButtonTaped);
}

void AddCow(GameObject* view) {
    GameObject* holder = Ui::Box("CowVideoIcon", view, {0, kCowY}, {600, 120});
    auto* cow = holder->AddComponent<CowVideoIcon>();
    // Positions are relative to the holder, from its right edge (half of 600 is 300) leftwards to
    // -120. The nodes are stored in this order, and the cow's body starts on the first.
    const Vec2 path[] = {{300, 0}, {200, 14}, {80, -6}, {-30, 12}, {-120, 0}};
    for (size_t i = 0; i < std::size(path); ++i)
        cow->pathNodes.push_back(Ui::Box("PathNode" + std::to_string(i), holder, path[i], {8, 8})->ref());
    GameObject* body = Ui::Sprite("farm_cow", holder, path[0], {120, 96}, "Cow")->gameObject();
    cow->objCow = body->ref();
    OnTap(body, cow, &CowVideoIcon::OnButtonCowTaped);
}

void AddLogin(GameObject* view) {
    GameObject* holder = Ui::Box("DailyLoginFarmItem", view, {285, 115}, kButton);
    auto* item = holder->AddComponent<DailyLoginFarmItem>();
    engine::Image* plate = Ui::Sliced("button_secondary", holder, {0, 0}, kButton, "ButtonOpen");
    GameObject* button = plate->gameObject();
    button->SetActive(false);
    item->objItem = button->ref();
    Picture("icon_calendar", button, {0, 8}, {80, 80}, "Icon");
    GameObject* box = Ui::Sliced("hud_pill", button, {0, -52}, {130, 40}, "Countdown")->gameObject();
    box->SetActive(false);
    item->countdownBox = box->ref();
    item->textLeftTime = Ref<Text>(Caption(box, {0, 0}, {124, 36}));
    // Centred 44 out with a half size of 22, the badge reaches 66 and so hangs 6 over the button's
    // edge at 60.
    GameObject* tips = Ui::Sliced("button_red", button, {44, 44}, {44, 44}, "Tips")->gameObject();
    tips->SetActive(false);
    Caption(tips, {0, 0}, {40, 40})->SetText("!");
    item->objTips = tips->ref();
    OnTap(button, item, &DailyLoginFarmItem::OnButtonOpenTaped);
    // Has to follow OnTap, which is what puts the Button on the object.
    item->buttonOpen = Ref<engine::Button>(button->GetComponent<engine::Button>());
}

void AddPacks(GameObject* view) {
    GameObject* holder = Ui::Box("AllPacksItem", view, {-282, 58}, kButton);
    auto* item = holder->AddComponent<AllPacksItem>();
    GameObject* button = Ui::Sprite("farm_bee_pack", holder, {0, 0}, kButton, "ButtonPacks")->gameObject();
    button->SetActive(false);
    item->objButton = button->ref();
    // A child of the button, so the countdown hides and shows with it.
    item->textLeftTime = Ref<Text>(Caption(button, {0, -56}, {130, 40}));
    OnTap(button, item, &AllPacksItem::OnButtonTaped);
}

} // namespace

// Each widget sits on a holder that stays active, so that it keeps refreshing while its
// button hides; the holders lie in the map's free margins, clear of the level path and of
// the corner buttons.
void FarmOfferWidgets::AddTo(GameObject* homeView) {
    AddCow(homeView);
    AddCloud(homeView);
    AddLogin(homeView);
    AddPacks(homeView);
}
