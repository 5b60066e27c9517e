/*
 * Draws the login calendar from the model and turns a tap on collect into a claim. OnEnter draws
 * once and starts a repeating refresh, which OnExit cancels. Each refresh reads the model anew, so
 * the countdown, the button and the days follow it without an event. The model's Claim, not the
 * look of the button, decides whether a tap is rewarded.
 */
#include "game/farm/UIDailyLoginFarm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "game/app/MultiLanguageSolitaire.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/UISuccessfulSolitaire.h"
#include "game/app/Utility.h"
#include "game/app/ViewShow.h"

namespace {

constexpr float kPulseScale = 1.06f;
// Length of one direction; with the Yoyo loop a full swell and return takes 1 second.
constexpr float kPulseSeconds = 0.5f;

std::string Card(int id) { return MultiLanguageSolitaire::GetLanguageStringById(id); }

} // namespace

// InvokeRepeating and CancelInvoke refer to the method by this name, so the strings must stay the
// same.
void UIDailyLoginFarm::Awake() { RegisterMethod("RefreshContent", [this] { RefreshContent(); }); }

void UIDailyLoginFarm::OnEnter() {
    UIBasePanel::OnEnter();
    m_collectShown = -1;
    RefreshContent();
    InvokeRepeating("RefreshContent", kRefreshSeconds, kRefreshSeconds);
}

void UIDailyLoginFarm::OnExit() {
    CancelInvoke("RefreshContent");
    UIBasePanel::OnExit();
}

std::string UIDailyLoginFarm::CountdownLine(int seconds) {
    if (seconds < 0) return {};
    return Card(kNextRewardText) + " " + Utility::GetFullTimeSting(static_cast<float>(seconds));
}

void UIDailyLoginFarm::RefreshContent() {
    const DailyLoginFarmModel& model = DailyLoginFarmModel::Instance();
    const int t = model.GetNextBonusTime();
    const int reached = model.CurrentBonusInex();
    if (engine::Text* line = textNextRewardTime.Get()) line->SetText(CountdownLine(t));
    // Only exactly 0 counts as ready; a negative time disables the button and leaves the countdown
    // line empty.
    RefreshCollect(t == 0);
    // BonusIndex is the day a claim would pay. When it differs from the day reached, that day has
    // been claimed and gets its tick.
    for (int day = 0; day < kDays; ++day) RefreshDay(day, reached, reached != model.BonusIndex());
}

void UIDailyLoginFarm::RefreshCollect(bool ready) {
    engine::Button* button = buttonCollect.Get();
    const int shown = ready ? 1 : 0;
    if (!button || m_collectShown == shown) return;
    m_collectShown = shown;
    button->SetInteractable(ready);
    ViewShow::Set(collectGlow, ready);
    engine::Transform& tr = button->transform();
    // The endless pulse must stop before the scale is reset, or it would go on changing it; a new
    // pulse then starts from 1.
    engine::Tweens::Kill(button->gameObject()->ref());
    tr.SetLocalScale(1);
    if (ready) engine::Tweens::DOScale(tr, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

void UIDailyLoginFarm::RefreshDay(int day, int reached, bool reachedClaimed) {
    const size_t i = static_cast<size_t>(day);
    const bool isReached = day == reached;
    if (engine::Image* bottom = itemBottoms[i].Get())
        bottom->SetSprite(day <= reached ? spritesBottomCurrent : spritesBottomNormal);
    ViewShow::Set(itemFrames[i], isReached);
    // With day 2 reached, days 0 and 1 are ticked, day 2 only once it is claimed, and days 3 to 6
    // not.
    ViewShow::Set(itemChecks[i], day < reached || (isReached && reachedClaimed));
    if (engine::Text* caption = textDays[i].Get()) {
        caption->SetText(isReached ? Card(kTodayText) : Card(kDayText) + " " + std::to_string(day + 1));
        caption->SetColor(engine::Palette::Of(isReached ? engine::PaletteRole::Warning : engine::PaletteRole::TextOnPanel));
    }
}

void UIDailyLoginFarm::OnButtonCollectTaped() {
    UISound::ButtonTaped();
    DailyLoginFarmModel& model = DailyLoginFarmModel::Instance();
    // Taken before Claim, which may move the index on: the pop-up must describe the day just paid.
    const int index = model.BonusIndex();
    if (!model.Claim()) {
        engine::Log::Info("Farm login collect tapped with no claim due; nothing granted");
        RefreshContent();
        return;
    }
    UISuccessfulSolitaire::title = Card(kCongratulationsText);
    UISuccessfulSolitaire::content = DailyLoginFarmModel::ContentText(index);
    UISuccessfulSolitaire::type = DailyLoginFarmModel::Rewards()[static_cast<size_t>(index)].popUp;
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessfulSolitaire);
    RefreshContent();
}
