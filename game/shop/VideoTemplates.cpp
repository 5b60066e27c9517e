/*
 * Assembles the watch-ad widget for the mall and the rate and share buttons for the home view.
 * Each one is a pinned root carrying its widget component, with a round button below it whose tap
 * calls back into that component. The functions also fill in the references the components work
 * with, such as the three looks of VideoStatus.
 */
#include "game/shop/VideoTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/mall/simulation/MallViews.h"
#include "game/shop/RateItem.h"
#include "game/shop/ShareButton.h"
#include "game/shop/ShopParts.h"
#include "game/shop/VideoButton.h"
#include "game/shop/VideoStatus.h"
#include "game/shop/WatchAd.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

constexpr float kRound = 100;
constexpr Vec2 kBar{200, 26};

// Turns a member function into a tap callback. The widget is held by Ref and looked up on each
// tap, so a button that outlives its widget does nothing.
template <class Widget>
std::function<void()> Tap(Widget* widget, void (Widget::*handler)()) {
    return [owner = Ref<Widget>(widget), handler] {
        if (Widget* w = owner.Get()) (w->*handler)();
    };
}

// A round button with an icon; the button sits on the body, which the widgets switch.
engine::Button* Round(GameObject* parent, const std::string& sprite, const std::string& icon) {
    // The button component goes on this body and not on the parent, so a widget can switch the
    // body off while its own object stays active.
    engine::Image* body = Ui::Sliced(sprite, parent, {0, 0}, {kRound, kRound}, "body");
    Ui::Sprite(icon, body->gameObject(), {0, 4}, {64, 64}, "icon")->SetRaycastTarget(false);
    return body->gameObject()->AddComponent<engine::Button>();
}

// A small icon towards the button's upper right corner. It ignores raycasts so that it does not
// take the button's taps.
GameObject* Look(GameObject* parent, const std::string& name, const std::string& sprite) {
    engine::Image* image = Ui::Sprite(sprite, parent, {34, 34}, {40, 40}, name);
    image->SetRaycastTarget(false);
    return image->gameObject();
}

} // namespace

GameObject* VideoTemplates::AddWatchAd(GameObject* mallHud) {
    const float m = engine::UICoordinates::kSafeMargin;
    // On the lobby, just above its floor line, clear of the road's buttons and the side columns.
    GameObject* root = Ui::Pinned("WatchAd", mallHud, {0.5f, 0}, {0, m + 284}, {kBar.x + kRound, kRound});
    // With the pivot in the middle, the offsets below run to both sides of it: the button sits at
    // -100 and the bar at 60.
    root->transform().SetPivot({0.5f, 0.5f});
    auto* widget = root->AddComponent<WatchAd>();
    GameObject* holder = Ui::Box("ButtonWatch", root, {-kBar.x / 2, 0}, {kRound, kRound});
    engine::Button* button = Round(holder, "button_warning", "icon_video");
    button->onClick.Add(widget, Tap(widget, &WatchAd::OnButtonWatchTaped));
    // VideoStatus goes on the button's own object because it looks for the Button there. The three
    // looks share one spot, and it shows one of them at a time.
    auto* status = button->gameObject()->AddComponent<VideoStatus>();
    status->objReady = Ref<GameObject>(Look(button->gameObject(), "Ready", "icon_check"));
    status->objLoading = Ref<GameObject>(Look(button->gameObject(), "Loading", "icon_clock"));
    status->objNotReady = Ref<GameObject>(Look(button->gameObject(), "NotReady", "icon_lock"));
    engine::Slider* bar = MallViews::Bar(root, "Slider", {kRound / 2 + 10, -14}, kBar);
    // The slider takes a fraction, with 1 as a full bar.
    bar->SetRange(0, 1);
    widget->slider = Ref<engine::Slider>(bar);
    // The coin's x is the bar's centre plus half its width, 60 + 100 = 160, which puts it on the
    // bar's right end.
    Ui::Sprite("icon_coin", root, {kRound / 2 + 10 + kBar.x / 2, -14}, {48, 48}, "Coin")->SetRaycastTarget(false);
    ShopParts::Caption(root, "x5", {kRound / 2 + 10, 22}, {kBar.x, 36}, Text::kSmallSize);
    return root;
}

void VideoTemplates::AddRateAndShare(GameObject* homeRoot) {
    const float m = engine::UICoordinates::kSafeMargin;
    // Above the share button in the left column, clear of the farm's tool row.
    GameObject* rate = Ui::Pinned("RateItem", homeRoot, {0, 0}, {m + 10, m + 580}, {kRound, kRound});
    rate->SetActive(false); // wired before its first look
    auto* item = rate->AddComponent<RateItem>();
    engine::Button* rateButton = Round(rate, "button_secondary", "icon_star");
    // This root keeps its corner as the origin, so the body moves by half its size, 50 each way,
    // to fill the root's square.
    rateButton->gameObject()->transform().SetLocalPosition({kRound / 2, kRound / 2, 0});
    rateButton->onClick.Add(item, Tap(item, &RateItem::OnButtonRateTaped));
    rate->SetActive(true);

    // Pinned 130 below the rate button; with both 100 high, a gap of 30 stays between them.
    GameObject* share = Ui::Pinned("ShareButton", homeRoot, {0, 0}, {m + 10, m + 450}, {kRound, kRound});
    // Kept inactive until the gem image and the count text are assigned, so ShareButton has both
    // when it is first shown.
    share->SetActive(false);
    auto* widget = share->AddComponent<ShareButton>();
    engine::Button* shareButton = Round(share, "button_secondary", "icon_share");
    shareButton->gameObject()->transform().SetLocalPosition({kRound / 2, kRound / 2, 0});
    shareButton->onClick.Add(widget, Tap(widget, &ShareButton::OnButtonShareTaped));
    engine::Image* gem = Ui::Sprite("icon_gem", share, {kRound - 12, kRound - 8}, {40, 40}, "Gem");
    gem->SetRaycastTarget(false);
    widget->imageType = Ref<engine::Image>(gem);
    // The caption starts empty; ShareButton holds this reference to the text.
    widget->textCount = Ref<Text>(ShopParts::Caption(share, "", {kRound / 2, 4}, {kRound, 36}, Text::kSmallSize));
    share->SetActive(true);
}
