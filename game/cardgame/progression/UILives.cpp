/*
 * Sells and grants lives, and keeps the panel in step with LivesModel. RefreshContent redraws
 * everything from the model on opening, after a purchase and once a second while enabled. The
 * purchase handlers share one order: pay, change the model, refresh, then show the success panel.
 * The static openPlayLevel carries a wanted level through to the close, where it leads to the play
 * panel if a life is available.
 */
#include "game/cardgame/progression/UILives.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/DataManager.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/Utility.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"

namespace {

constexpr int kTextLeft = 13, kTextOneLife = 25, kTextMaxAdded = 28, kTextUnlimitedDay = 30;
constexpr int kTextNextLife = 49, kTextUnlimitedEnds = 50, kTextFull = 51, kTextPurchased = 82;
constexpr int kTextYouGot = 253, kTextRefilled = 254;
constexpr const char* kTick = "TimeOneSecondPassed";

// Registers Reset during static initialization; the comma expression just gives the constant a
// value.
const bool kRegistered = (SingletonRegistry::Add([] { UILives::Reset(); }), true);

std::string Card(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

constexpr engine::Color kUsable{1, 1, 1, 1}, kUnusable{0.7f, 0.7f, 0.7f, 1};

// An offer that cannot be taken now is greyed as well as refused.
void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->SetInteractable(usable);
    if (auto* image = b->GetComponent<engine::Image>()) image->SetColor(usable ? kUsable : kUnusable);
}

} // namespace

// These statics outlive a panel instance, so they have to be put back explicitly.
void UILives::Reset() {
    openPlayLevel = -1;
    prices = {199, 399, 599};
}

void UILives::Awake() {
    UIPanelSingleton<UILives>::Awake();
    // Ties the name in kTick to the refresh, so OnEnable can repeat it and OnDisable can cancel it
    // by that name.
    RegisterMethod(kTick, [this] { RefreshContent(); });
}

void UILives::OnEnable() {
    // Cancelling first keeps a repeated enable from leaving two tickers running.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, 1, 1);
}

void UILives::OnDisable() { CancelInvoke(kTick); }

void UILives::OnEnter() {
    UIBasePanel::OnEnter();
    RefreshContent();
}

void UILives::RefreshContent() {
    const LivesModel& model = LivesModel::Instance();
    SetText(textRefillPrice, std::to_string(prices[kRefill]));
    SetText(textMaxAddPrice, std::to_string(prices[kMaxAdd]));
    SetText(textUnlimitedPrice, std::to_string(prices[kUnlimited]));
    const bool full = model.MaxLives() == model.CurrentLives();
    const int unlimited = model.GetUnlimitedLeftTime();
    // A life is worth getting only while one is missing and unlimited lives do not run.
    const bool lifeWanted = unlimited < 1 && !full;
    SetUsable(buttonWatch, lifeWanted);
    SetUsable(buttonRefill, lifeWanted);
    // One more maximum life can be bought until the limit is reached, whether or not lives are
    // full.
    SetUsable(buttonMax, model.MaxLives() != model.maxLivesLimited);
    // Unlimited time is tested first, so its countdown wins even when the lives are also full. The
    // last case shows the period less the seconds already passed.
    if (unlimited >= 1)
        SetText(textTimeLeft, Card(kTextUnlimitedEnds) + " " + Utility::GetFullTimeSting(static_cast<float>(unlimited)));
    else if (full)
        SetText(textTimeLeft, Card(kTextFull));
    else
        SetText(textTimeLeft, Card(kTextNextLife) + " " +
                                  Utility::GetTimeShortSting(static_cast<float>(LivesModel::kPeriodSeconds -
                                                                                model.passedSeconds)));
    const int bonus = model.RewardLivesCount();
    SetUsable(buttonUseBonus, bonus > 0 && model.CurrentLives() < model.MaxLives());
    SetText(textLeftBonusLives, std::to_string(bonus) + " " + Card(kTextLeft));
}

void UILives::OnCloseAnimationFinshied() {
    UIBasePanel::OnCloseAnimationFinshied();
    const int level = openPlayLevel;
    // Forgotten whatever happens: a later opening for another reason must not start this level.
    openPlayLevel = -1;
    // With openPlayLevel at 7 and still no life, the panel just closes; -1 means no level was
    // wanted.
    if (level < 1 || LivesModel::Instance().CurrentLives() < 1) return;
    LevelDataManager::Instance().SetCurrentLevel(level);
    UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
}

// The price goes in negated, so 199 is a change of -199. Callers must stop on false before
// granting anything.
bool UILives::Pay(int price) { return DataManager::Instance().ChangeCoinsCount(-price); }

std::string UILives::OneLifeText() { return Card(kTextYouGot) + " " + Card(kTextOneLife); }

// The success panel's title, type and content are statics, so they are set before it is opened.
void UILives::ShowGranted(const std::string& content) {
    UISuccessfulSolitaire::title = Card(kTextPurchased);
    UISuccessfulSolitaire::type = UISuccessfulSolitaireType::Lives;
    UISuccessfulSolitaire::content = content;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
}

// This only requests the video; the life is added in VideoFinishedGetOneLife.
void UILives::OnButtonWatchTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::get_one_life);
}

void UILives::OnButtonBuyRefillTaped() {
    UISound::ButtonTaped();
    if (!Pay(prices[kRefill])) return;
    LivesModel& model = LivesModel::Instance();
    // Adding the whole maximum is enough to fill up even from zero lives.
    model.AddLives(model.MaxLives());
    RefreshContent();
    ShowGranted(Card(kTextRefilled));
}

void UILives::OnButtonBuyMaxAddTaped() {
    UISound::ButtonTaped();
    if (!Pay(prices[kMaxAdd])) return;
    LivesModel::Instance().AddMaxLives();
    RefreshContent();
    ShowGranted(Card(kTextMaxAdded));
}

void UILives::OnButtonBuyUnlimitedTaped() {
    UISound::ButtonTaped();
    if (!Pay(prices[kUnlimited])) return;
    // 86400 seconds is 24 × 60 × 60, one day.
    LivesModel::Instance().AddUnlimitedLivesTime(kUnlimitedSeconds);
    RefreshContent();
    ShowGranted(Card(kTextUnlimitedDay));
}

void UILives::OnButtonUseBonusTaped() {
    LivesModel& model = LivesModel::Instance();
    // An empty stock returns before the sound and keeps the count from going below zero.
    if (model.RewardLivesCount() <= 0) return;
    UISound::ButtonTaped();
    model.SetRewardLivesCount(model.RewardLivesCount() - 1);
    model.AddLives(1);
    RefreshContent();
    ShowGranted(OneLifeText());
}

// Does not redraw the panel itself; while it is enabled, the one-second tick shows the new count.
void UILives::VideoFinishedGetOneLife() {
    LivesModel::Instance().AddLives(1);
    ShowGranted(OneLifeText());
}
