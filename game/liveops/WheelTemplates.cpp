/*
 * Builds the objects of the wheel panels, the bonus panel, the free-gift panel and two entry
 * widgets, and stores refs to the parts needed later in the panel or item. The wheel builders
 * share one path: a body with title and close button, the face with prizes asked from the model's
 * PrizeOf, the spin button, then whatever that wheel shows beside it. Sector counts and prices
 * come from the models' constants, so a change there shows up here by itself. Nothing is kept here
 * between calls, and taps go straight to methods of the panel or item.
 */
#include "game/liveops/WheelTemplates.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/PanelChrome.h"
#include "game/app/PanelTemplate.h"
#include "game/cardgame/progression/BoundButton.h"
#include "game/liveops/DailyBoosterWheelItem.h"
#include "game/liveops/DailyBoosterWheelModel.h"
#include "game/liveops/LuckyWheelModel.h"
#include "game/liveops/UIBonus.h"
#include "game/liveops/UIDailyBoosterWheel.h"
#include "game/liveops/UIFreeGift.h"
#include "game/liveops/UILuckyWheel.h"
#include "game/liveops/UIWinMovesWheel.h"
#include "game/liveops/WheelSpin.h"
#include "game/liveops/WinMovesWheelModel.h"
#include "game/shop/VideoButton.h"
#include "game/shop/VideoGiftItem.h"

using namespace engine;

namespace {

// Text ids for PanelTemplate::CardText. Titles, lines and captions are therefore made without
// wording of their own and given their text in a second step.
constexpr int kTextBoosterWheel = 210;
constexpr int kTextComeBack = 211;
constexpr int kTextSpin = 105;
constexpr int kTextPlayOn = 113;
constexpr int kTextLucky = 116;
constexpr int kTextFree = 221;
constexpr int kTextLuckyWheel = 336;
constexpr int kTextBonus = 338;
constexpr int kTextFreeGift = 370;
constexpr int kTextWatchForCoins = 371;
constexpr int kTextFreeGiftAndMore = 429;
constexpr int kTextWatch = 431;
constexpr int kTextOk = 20;

constexpr Vec2 kWheelPanel{660, 980};
// Offsets are measured from the middle of the body. The wheel, centred at 90 and 480 across, spans
// -150 to 330, which leaves the lower part of the 980-high panel to the buttons.
constexpr float kWheelY = 90;
constexpr float kWheelSize = 480;
// Distance of a prize from the wheel's centre: an 84-wide icon at 160 reaches from 118 to 202,
// clear of the 110-wide hub and inside the face's radius of 240.
constexpr float kIconRadius = 160;
constexpr Vec2 kIcon{84, 84};
constexpr Vec2 kSpinButton{300, 104};
constexpr float kSpinY = -330;
constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.12f;

// The icon of a sector's prize by its reward-pop-up icon; a sector never won shows a dim star.
const char* SectorSprite(UISuccessfulSolitaireType type) {
    // The default also catches a prize icon that has no case here, so a new kind of prize looks
    // like a sector that is never won until it gets its own line.
    switch (type) {
    case UISuccessfulSolitaireType::Coins: return "icon_coin";
    case UISuccessfulSolitaireType::Lives: return "icon_heart";
    case UISuccessfulSolitaireType::JackpotFreeCount: return "icon_star";
    case UISuccessfulSolitaireType::Turnover: return "icon_booster_turnover";
    case UISuccessfulSolitaireType::Add3Cards: return "icon_booster_add3";
    case UISuccessfulSolitaireType::AddJoker: return "icon_booster_joker";
    case UISuccessfulSolitaireType::Wild: return "icon_booster_wild";
    case UISuccessfulSolitaireType::Fireworks: return "icon_booster_fireworks";
    case UISuccessfulSolitaireType::Undo: return "icon_booster_undo";
    case UISuccessfulSolitaireType::Add5Cards: return "icon_booster_add5";
    default: return "icon_star_off";
    }
}

// The face that turns, with each sector's prize laid on it upright at the pointer.
GameObject* Wheel(RewardWheelPanel& panel, GameObject* body, const char* face, WheelReward (*prizeOf)(int),
                  int drawn) {
    Image* wheel = UiBuilder::Sprite(face, body, {0, kWheelY}, {kWheelSize, kWheelSize}, "Wheel");
    wheel->SetRaycastTarget(false);
    for (int k = 0; k < WheelSpin::kSectors; ++k) {
        // Sector 0 sits at the top and the numbers run clockwise, since sine gives x and cosine
        // gives y: sector 2 stands at 90 degrees, so at (160, 0). The prize is turned back by the
        // same angle, which a wheel turn of 45 * k cancels, and that is the share
        // WheelSpin::TargetAngle adds for sector k.
        const float a = WheelSpin::kSectorDegrees * static_cast<float>(k) * 3.14159265f / 180;
        // Asked for all eight sectors, before it is known whether the sector can be won, so a
        // PrizeOf passed in must accept numbers from `drawn` up to 7. Its answer for those is
        // ignored.
        const WheelReward prize = prizeOf(k);
        const bool won = k < drawn;
        Image* img = UiBuilder::Sprite(won ? SectorSprite(prize.icon) : "icon_star_off", wheel->gameObject(),
                                       {kIconRadius * std::sin(a), kIconRadius * std::cos(a)}, kIcon,
                                       "Sector" + std::to_string(k));
        img->SetRaycastTarget(false);
        img->gameObject()->transform().SetLocalRotation(-WheelSpin::kSectorDegrees * static_cast<float>(k));
        // The five cards' icon says its count already.
        if (won && prize.count > 1 && prize.icon != UISuccessfulSolitaireType::Add5Cards)
            UiBuilder::Outlined(PanelChrome::Label(img->gameObject(), std::to_string(prize.count), {22, -30}, {80, 36},
                                                   Text::kSmallSize, PaletteRole::TextOnButton));
    }
    // The hub is a child of the face and turns with it. The pointer is a child of the body and
    // stays put near the top of the rim, at 90 + 240 - 6 = 324.
    UiBuilder::Sprite("wheel_hub", wheel->gameObject(), {0, 0}, {110, 110}, "Hub")->SetRaycastTarget(false);
    UiBuilder::Sprite("wheel_pointer", body, {0, kWheelY + kWheelSize / 2 - 6}, {70, 70}, "Pointer")
        ->SetRaycastTarget(false);
    panel.rectTransformWheel = wheel->gameObject()->ref();
    return wheel->gameObject();
}

// The spin button, which sinks a little while its wheel turns.
template <class P>
Button* SpinButton(P& panel, GameObject* body, const std::string& label) {
    // A template because the tap handler receives the panel as its concrete type P and calls
    // OnButtonSpinTaped on that.
    Button* button = BoundButton::Make(panel, body, "button_primary", label, {0, kSpinY}, kSpinButton,
                                       [](P& p) { p.OnButtonSpinTaped(); });
    button->gameObject()->SetName("buttonSpin");
    auto* anim = button->gameObject()->AddComponent<Animator>();
    // Each state has the same name as its trigger, so the two constants of RewardWheelPanel are
    // all that is needed to drive the button. Normal goes from 0.92 back to 1, pressed from 1 to
    // 0.92.
    anim->AddState(RewardWheelPanel::kNormalTrigger, kPressSeconds).Scale(kPressedScale, 1);
    anim->AddState(RewardWheelPanel::kPressedTrigger, kPressSeconds).Scale(1, kPressedScale);
    // Leaving from any state lets a trigger take effect whichever of the two states is current.
    anim->AddAnyStateTransition(RewardWheelPanel::kNormalTrigger).OnTrigger(RewardWheelPanel::kNormalTrigger);
    anim->AddAnyStateTransition(RewardWheelPanel::kPressedTrigger).OnTrigger(RewardWheelPanel::kPressedTrigger);
    panel.buttonSpin = Ref<Button>(button);
    panel.spinAnimator = Ref<Animator>(anim);
    return button;
}

// A coin and its price under a spin button's caption.
GameObject* PriceLabel(GameObject* button, int price) {
    // The offset is relative to the parent. Both wheels that show a price pass the panel body, not
    // the button, and then move the label to kSpinY - 78 = -408, just below the spin button's
    // lower edge at -382.
    GameObject* label = UiBuilder::Box("objSpinGems", button, {0, -78}, {200, 50});
    UiBuilder::Sprite("icon_coin", label, {-40, 0}, {46, 46})->SetRaycastTarget(false);
    UiBuilder::Outlined(PanelChrome::Label(label, std::to_string(price), {30, 0}, {110, 46}, Text::kBodySize,
                                           PaletteRole::TextOnButton));
    return label;
}

// Common start of the wheel builders. Unlike the bonus and free-gift builders it stores the close
// button in the panel, so the panel's code can reach it later.
GameObject* WheelBody(RewardWheelPanel& panel, int title) {
    GameObject* body = PanelTemplate::Body(panel, "panel", kWheelPanel);
    PanelTemplate::CardText(PanelTemplate::Title(body), title);
    panel.buttonClose = Ref<Button>(PanelTemplate::CloseButton(body, panel));
    return body;
}

// The spin button and the come-back line are built on the same spot, at kSpinY, and both are left
// active. Which of them shows is up to the panel, through buttonSpin and objComeBackLater.
void BoosterWheel(UIDailyBoosterWheel& panel) {
    GameObject* body = WheelBody(panel, kTextBoosterWheel);
    Wheel(panel, body, "wheel_face_booster", DailyBoosterWheelModel::PrizeOf, DailyBoosterWheelModel::kDrawnSectors);
    Button* spin = SpinButton(panel, body, "");
    // Relies on the button having a Text child even though its label was empty; the same holds for
    // the other captions set this way.
    PanelTemplate::CardText(spin->gameObject()->GetComponentInChildren<Text>(), kTextSpin);
    Text* later = PanelTemplate::Line(body, "", {0, kSpinY}, {560, 110}, Text::kBodySize);
    PanelTemplate::CardText(later, kTextComeBack);
    later->gameObject()->SetName("objComeBackLater");
    panel.objComeBackLater = later->gameObject()->ref();
}

// The coin price and the free label share one place under the spin button, and both are handed to
// the panel so it can show the one that fits. The label alone decides nothing: the model settles
// at the tap whether the spin is free.
void WinMovesWheel(UIWinMovesWheel& panel) {
    GameObject* body = WheelBody(panel, kTextLucky);
    Wheel(panel, body, "wheel_face_moves", WinMovesWheelModel::PrizeOf, WinMovesWheelModel::kDrawnSectors);
    Button* spin = SpinButton(panel, body, "");
    PanelTemplate::CardText(spin->gameObject()->GetComponentInChildren<Text>(), kTextSpin);
    panel.objSpinGems = PriceLabel(body, WinMovesWheelModel::kSpinPrice)->ref();
    panel.objSpinGems->transform().SetLocalPosition({0, kSpinY - 78, 0});
    Text* free = UiBuilder::Outlined(PanelChrome::Label(body, "", {0, kSpinY - 78}, {200, 46}, Text::kBodySize,
                                                        PaletteRole::TextOnButton));
    PanelTemplate::CardText(free, kTextFree);
    free->gameObject()->SetName("objSpinFree");
    panel.objSpinFree = free->gameObject()->ref();
    // Centred at -200 and 96 high, the button covers -248 to -152, which fits between the wheel's
    // lower edge at -150 and the spin button's upper edge at -278.
    Button* playOn = BoundButton::Make(panel, body, "button_warning", "", {0, kSpinY + 130}, {320, 96},
                                       [](UIWinMovesWheel& p) { p.OnButtonPlayOnTaped(); });
    PanelTemplate::CardText(playOn->gameObject()->GetComponentInChildren<Text>(), kTextPlayOn);
    playOn->gameObject()->SetName("objPlayOn");
    // Starts hidden; the panel gets the ref to bring it up when play can go on.
    playOn->gameObject()->SetActive(false);
    panel.objPlayOn = playOn->gameObject()->ref();
}

// Its price label goes into no field of the panel, unlike the win-moves wheel's, as there is no
// free label to swap it with.
void LuckyWheel(UILuckyWheel& panel) {
    GameObject* body = WheelBody(panel, kTextLuckyWheel);
    Wheel(panel, body, "wheel_face_lucky", LuckyWheelModel::PrizeOf, LuckyWheelModel::kDrawnSectors);
    Button* spin = SpinButton(panel, body, "");
    PanelTemplate::CardText(spin->gameObject()->GetComponentInChildren<Text>(), kTextSpin);
    PriceLabel(body, LuckyWheelModel::kSpinPrice)->transform().SetLocalPosition({0, kSpinY - 78, 0});
}

void Bonus(UIBonus& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 560});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextBonus);
    PanelTemplate::CloseButton(body, panel);
    // Just a picture of the lucky wheel's face: it carries no prizes, and the panel gets no ref to
    // turn it by.
    UiBuilder::Sprite("wheel_face_lucky", body, {0, 40}, {220, 220}, "Wheel")->SetRaycastTarget(false);
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, -110}, {520, 60}, Text::kBodySize), kTextFreeGiftAndMore);
    Button* open = BoundButton::Make(panel, body, "button_primary", "", {0, -200}, {340, 96},
                                     [](UIBonus& p) { p.OnButtonLuckyWheelTaped(); });
    PanelTemplate::CardText(open->gameObject()->GetComponentInChildren<Text>(), kTextLuckyWheel);
}

// The watch and OK buttons stand side by side, 230 wide at -130 and 130, so 30 apart. OK runs the
// panel's ordinary close handler, and both objects are handed over so the panel can switch them.
void FreeGiftPanel(UIFreeGift& panel) {
    GameObject* body = PanelTemplate::Body(panel, "panel", {600, 560});
    PanelTemplate::CardText(PanelTemplate::Title(body), kTextFreeGift);
    PanelTemplate::CloseButton(body, panel);
    UiBuilder::Sprite("icon_gift", body, {0, 70}, {170, 170}, "Gift")->SetRaycastTarget(false);
    PanelTemplate::CardText(PanelTemplate::Line(body, "", {0, -60}, {520, 80}, Text::kBodySize), kTextWatchForCoins);
    Button* watch = BoundButton::Make(panel, body, "button_primary", "", {-130, -190}, {230, 96},
                                      [](UIFreeGift& p) { p.OnButtonVideoTaped(); });
    PanelTemplate::CardText(watch->gameObject()->GetComponentInChildren<Text>(), kTextWatch);
    watch->gameObject()->AddComponent<VideoButton>();
    Button* ok = BoundButton::Make(panel, body, "button_secondary", "", {130, -190}, {230, 96},
                                   [](UIFreeGift& p) { p.OnCloseButtonTaped(); });
    PanelTemplate::CardText(ok->gameObject()->GetComponentInChildren<Text>(), kTextOk);
    panel.objButtonWatch = watch->gameObject()->ref();
    panel.objButtonOk = ok->gameObject()->ref();
}

} // namespace

// Ties each panel type to its class and to the builder that fills it. A builder takes its panel by
// that same class, so the three parts of a line have to be changed together.
void WheelTemplates::Register() {
    PanelTemplate::Register<UIDailyBoosterWheel>(UIPanelType::UIDailyBoosterWheel, BoosterWheel);
    PanelTemplate::Register<UIWinMovesWheel>(UIPanelType::UIWinMovesWheel, WinMovesWheel);
    PanelTemplate::Register<UILuckyWheel>(UIPanelType::UILuckyWheel, LuckyWheel);
    PanelTemplate::Register<UIBonus>(UIPanelType::UIBonus, Bonus);
    PanelTemplate::Register<UIFreeGift>(UIPanelType::UIFreeGift, FreeGiftPanel);
}

DailyBoosterWheelItem* WheelTemplates::BoosterWheelEntry(GameObject* row, Button* button, Text* caption) {
    row->SetActive(false); // wired before its first refresh
    auto* item = row->AddComponent<DailyBoosterWheelItem>();
    // The row arrives with its button and caption already made. The caption moves up to 16 to make
    // room for the description line at -28; only that line, the countdown and the badge are new.
    caption->transform().SetLocalPosition({30, 16, 0});
    caption->transform().SetSize({360, 56});
    Text* line = PanelChrome::Label(row, "", {30, -28}, {360, 36}, Text::kSmallSize, PaletteRole::TextOnButton);
    line->SetBestFit(true, 16);
    GameObject* frame = UiBuilder::Sliced("hud_pill", row, {200, 0}, {130, 48}, "LeftTime")->gameObject();
    Text* left = UiBuilder::Outlined(PanelChrome::Label(frame, "", {0, 0}, {120, 40}, Text::kSmallSize,
                                                        PaletteRole::TextOnButton));
    Image* tips = UiBuilder::Sprite("icon_booster_badge", row, {250, 40}, {40, 40}, "objTips");
    tips->SetRaycastTarget(false);
    item->textButton = Ref<Text>(caption);
    item->textDescription = Ref<Text>(line);
    item->textLeftTime = Ref<Text>(left);
    item->buttonOpen = Ref<Button>(button);
    item->objTips = tips->gameObject()->ref();
    // Has to stay last: a field set after this could be missed by a refresh that runs on
    // activation. It also means the row ends up active even if it was passed in hidden.
    row->SetActive(true);
    return item;
}

VideoGiftItem* WheelTemplates::FreeGift(GameObject* parent, Vec2 at) {
    GameObject* holder = UiBuilder::Box(kFreeGiftName, parent, at, {100, 150});
    holder->SetActive(false); // wired before its first refresh
    auto* item = holder->AddComponent<VideoGiftItem>();
    GameObject* content = UiBuilder::Box("objContent", holder, {0, 0}, {100, 150});
    // The tap handlers keep a Ref and test it at each tap, where a raw pointer could dangle, so a
    // tap arriving after the item is gone does nothing.
    Ref<VideoGiftItem> ref(item);
    Button* gift = PanelTemplate::Button(content, "button_primary", "", {0, 25}, {100, 100}, [ref] {
        if (VideoGiftItem* i = ref.Get()) i->OnButtonTaped();
    });
    gift->gameObject()->SetName("ButtonGift");
    UiBuilder::Sprite("icon_gift", gift->gameObject(), {0, 0}, {76, 76}, "Icon")->SetRaycastTarget(false);
    Button* watch = PanelTemplate::Button(content, "button_secondary", "", {0, -50}, {88, 56}, [ref] {
        if (VideoGiftItem* i = ref.Get()) i->OnButtonWatchTapd();
    });
    watch->gameObject()->SetName("ButtonWatch");
    UiBuilder::Sprite("icon_video", watch->gameObject(), {0, 0}, {44, 44}, "Icon")->SetRaycastTarget(false);
    // The buttons hang under this inner box, so the item can hide them while the holder it lives
    // on stays active.
    item->objContent = content->ref();
    holder->SetActive(true);
    return item;
}
