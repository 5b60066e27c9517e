/*
 * Builds the shop's widgets on the mall HUD and refreshes some of them as floors open. AddTo
 * creates each object first, then adds its component and binds the tap to a handler. Three kinds
 * of owner take the taps: the screen, the left column and the first-purchase component.
 * OnFloorOpened later reaches the starter icon and the column through their singletons, so it
 * needs no pointers from AddTo.
 */
#include "game/shop/ShopHud.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UICoordinates.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/MultiLanguage.h"
#include "game/mall/simulation/GameUIController.h"
#include "game/shop/FirstPurchase.h"
#include "game/shop/LeftButtons.h"
#include "game/shop/NextPurchase.h"
#include "game/shop/ShopParts.h"
#include "game/shop/StarterPackIcon.h"

using engine::GameObject;
using engine::Ref;
using engine::Text;
using engine::Vec2;
using Ui = engine::UiBuilder;

namespace {

// Buttons step down from kTop: starter pack at -560, holiday offer at -700, first purchase at -840
// and prestige at -980. A new button needs its own multiple of kStep to avoid overlapping these.
constexpr float kRound = 100, kStep = 140, kTop = -560;
constexpr int kStarterText = 306, kHolidayText = 320, kFirstText = 322, kNextText = 341;

// A round button with its icon and a caption under it, pinned to the left edge.
GameObject* RoundButton(GameObject* parent, const std::string& name, const std::string& sprite, const std::string& icon,
                        float y, const std::string& caption, std::function<void()> onTap) {
    const float m = engine::UICoordinates::kSafeMargin;
    GameObject* go = Ui::Pinned(name, parent, {0, 1}, {m, y}, {kRound, kRound});
    engine::Image* body = Ui::Sliced(sprite, go, {kRound / 2, -kRound / 2}, {kRound, kRound}, "body");
    // The icon ignores raycasts so that a tap on it reaches the button on the body beneath.
    Ui::Sprite(icon, body->gameObject(), {0, 6}, {64, 64}, "icon")->SetRaycastTarget(false);
    auto* button = body->gameObject()->AddComponent<engine::Button>();
    // An empty onTap adds no listener, which lets a caller bind one later, when the handler's
    // owner exists.
    if (onTap) button->onClick.Add(go, std::move(onTap));
    // The caption is 140 wide against the button's 100, so it reaches 20 past each side.
    ShopParts::Caption(go, caption, {kRound / 2, -kRound + 4}, {kRound + 40, 36}, Text::kSmallSize);
    return go;
}

// Binds a member function to a widget through a Ref instead of a raw pointer. The Ref is resolved
// at each tap, and nothing is called when it yields null.
template <class Widget>
std::function<void()> Tap(Widget* widget, void (Widget::*handler)()) {
    Ref<Widget> owner(widget);
    return [owner, handler] {
        if (Widget* w = owner.Get()) (w->*handler)();
    };
}

const std::string& Mall(int id) { return MultiLanguage::GetLanguageStringById(id); }

} // namespace

void ShopHud::AddTo(GameObject* hud, GameUIController* screen) {
    // The tap goes to the screen's controller; StarterPackIcon only decides whether the button is
    // visible.
    GameObject* starter = RoundButton(hud, "ButtonStarterPack", "button_warning", "icon_gift", kTop, Mall(kStarterText),
                                      Tap(screen, &GameUIController::OnButtonStarterPackTaped));
    starter->AddComponent<StarterPackIcon>();

    GameObject* column = Ui::Stretched("LeftButtons", hud);
    // The component sits on the column and not on a button, so switching one of its buttons off
    // leaves the component itself active.
    auto* left = column->AddComponent<LeftButtons>();
    left->objHolidayOffer = Ref<GameObject>(RoundButton(column, "ButtonHoliday", "button_warning", "icon_star", kTop - kStep,
                                                        Mall(kHolidayText), Tap(left, &LeftButtons::OnButtonHolidayOfferTaped)));
    left->objPrestigeButton = Ref<GameObject>(RoundButton(column, "ButtonPrestige", "button_primary", "icon_arrow_up",
                                                          kTop - 3 * kStep, "", Tap(left, &LeftButtons::OnButtonPrestigeTaped)));

    GameObject* holder = Ui::Stretched("FirstPurchaseHolder", hud);
    // Built without a handler, because the FirstPurchase that handles the tap can only be added
    // once this object exists.
    GameObject* first = RoundButton(holder, "ButtonFirstPurchase", "button_primary", "icon_coin", kTop - 2 * kStep,
                                    Mall(kFirstText), {});
    auto* offer = first->AddComponent<FirstPurchase>();
    // RoundButton puts the Button on the "body" child, not on the object it returns, hence the
    // search in the children.
    if (auto* button = first->GetComponentInChildren<engine::Button>())
        button->onClick.Add(offer, Tap(offer, &FirstPurchase::OnButtonBuyTaped));
    offer->objTips = Ref<GameObject>(Ui::Sprite("icon_heart", first, {kRound - 10, -10}, {36, 36}, "Tips")->gameObject());

    GameObject* badge = Ui::Pinned("NextPurchase", hud, {1, 1}, {-engine::UICoordinates::kSafeMargin, -190}, {300, 56});
    // The offset is half of the 300 by 56 badge, negative on both axes because the badge is pinned
    // by its upper-right corner.
    Ui::Sliced("hud_pill", badge, {-150, -28}, {300, 56}, "back");
    ShopParts::Caption(badge, Mall(kNextText), {-150, -28}, {280, 44}, Text::kSmallSize);
    badge->AddComponent<NextPurchase>();
}

// Floor indexes count from 0, so kMinOpenFloors - 1 is 4, the fifth floor. Either singleton may be
// null, in which case its refresh is skipped.
void ShopHud::OnFloorOpened(int floorIndex) {
    // The starter pack is offered from the fifth floor on, so it looks when that one opens too.
    if (floorIndex == 2 || floorIndex == StarterPackIcon::kMinOpenFloors - 1)
        if (StarterPackIcon* icon = StarterPackIcon::Instance()) icon->RefreshContent();
    if (floorIndex == 3 || floorIndex == 11 || floorIndex == 15)
        if (LeftButtons* column = LeftButtons::Instance()) column->RefreshContent();
}
