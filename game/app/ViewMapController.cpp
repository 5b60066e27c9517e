/*
 * Runs the home view and its pop-up queue. Entering the view schedules CheckPopUp by name, and
 * leaving it cancels a run that is still waiting. CheckPopUp tests its candidates in a fixed order
 * and returns at the first that is due, so the order is the priority and the rest wait for another
 * run. shouldShowPlay and playLevel are static requests that last until the final step of the
 * queue uses them.
 */
#include "game/app/ViewMapController.h"

#include "engine/io/Prefs.h"
#include "engine/platform/Input.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/SingletonRegistry.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISettingSolitaire.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LivesModel.h"
#include "game/cardgame/progression/UIBoosterReceived.h"
#include "game/cardgame/progression/UILives.h"
#include "game/farm/FarmGuide.h"
#include "game/farm/MapFarm.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/farm/ShovelItemModel.h"
#include "game/liveops/DailyLoginModel.h"
#include "game/liveops/DailyWinModel.h"
#include "game/liveops/UIDailyWin.h"
#include "game/liveops/UIUpToTheSky.h"
#include "game/mall/management/UIIdleCash.h"
#include "game/shop/ItemRateModel.h"
#include "game/shop/UIBigAd.h"

namespace {
[[maybe_unused]] const bool kResets = (SingletonRegistry::Add(&ViewMapController::ResetState), true);
} // namespace

void ViewMapController::Awake() {
    BottomViewController::Awake();
    // Invoke and CancelInvoke find the method by this string, so all three must agree.
    RegisterMethod("CheckPopUp", [] { CheckPopUp(); });
}

void ViewMapController::OnEnable() {
    if (engine::GameObject* blocker = buttonBlocking.Get()) blocker->SetActive(false);
    // The token is kept because OnDisable needs it to remove this same subscription; without that,
    // each visit would add another.
    m_shovelToken = ShovelItemModel::actionCheckChanged.Add(this, [this] { OnShovelChanged(); });
    SetEnterMapTimes(EnterMapTimes() + 1);
    // Allows the big advert once more on each visit.
    hasShowBigAd = false;
    Invoke("CheckPopUp", kCheckPopUpDelay);
    SystemPorting::SendProgress(1);
}

// A queue run still waiting when the view is left would open a home panel over another view.
void ViewMapController::OnDisable() {
    ShovelItemModel::actionCheckChanged.Remove(m_shovelToken);
    CancelInvoke("CheckPopUp");
}

void ViewMapController::Update() {
    if (!gameObject()->activeInHierarchy() || !engine::Input::BackKeyThisFrame()) return;
    // With a panel showing, the back key does not open the settings on top of it.
    if (UIManager::Instance().HasPanelShowing()) return;
    UISettingSolitaire::OpenFromMap();
}

void ViewMapController::SetTapable(bool isTapable) {
    // The object blocks taps, so its state is the opposite of isTapable.
    if (engine::GameObject* blocker = buttonBlocking.Get()) blocker->SetActive(!isTapable);
}

int ViewMapController::EnterMapTimes() { return engine::Prefs::Get().GetInt(kEnterMapTimesKey, 0); }

void ViewMapController::SetEnterMapTimes(int times) { engine::Prefs::Get().SetInt(kEnterMapTimesKey, times); }

namespace {

bool DailyLoginDue() {
    DailyLoginModel& login = DailyLoginModel::Instance();
    // Due only while the bonus of the current login day is uncollected.
    return login.IsValid() && login.isShowDailyLogin && !login.GetBonusCollected(login.GetDailyDay());
}

} // namespace

void ViewMapController::CheckPopUp() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    UIManager& ui = UIManager::Instance();
    if (UIIdleCash::shouldPopUp) {
        // Cleared before the panel opens, so the next run gets past this step.
        UIIdleCash::shouldPopUp = false;
        OpenFlaggedPanel(UIPanelType::UIIdleCash);
        return;
    }
    if (UIBoosterReceived::IsValid()) {
        OpenFlaggedPanel(UIPanelType::UIBoosterReceived);
        return;
    }
    // The result is not looked at: the queue goes on to the next check either way.
    UIUpToTheSky::TryToShow();
    if (DailyLoginDue()) {
        OpenFlaggedPanel(UIPanelType::UIDailyLoginSolitaire);
        return;
    }
    // A claimed reward the box never paid (the game went first) is offered again.
    if (DailyWinModel& win = DailyWinModel::Instance(); win.IsValid() && (win.IsDailyFirstWin() || win.HasPendingReward())) {
        // Stored before opening, so the panel finds it set. A pending reward can bring the panel
        // up without a first win.
        UIDailyWin::isGetDailyWin = win.IsFirstWin();
        OpenFlaggedPanel(UIPanelType::UIDailyWin);
        return;
    }
    if (ItemRateModel::ShouldRateUIPopUp(open)) {
        // The rate-us panel runs the queue on every close of its own.
        ui.OpenPanel(UIPanelType::UIRateUs);
        // Recorded for the same count of open levels that was just tested.
        ItemRateModel::SetRateUIHasPopUp(open);
        return;
    }
    MapFarm* farm = MapFarm::Instance();
    if (farm && farm->shouldShowStars) {
        farm->ShowStars();
        return;
    }
    // The flag is tested first, so after one success the advert is not tried again during this
    // visit; a failed try leaves it open for the next run.
    if (!hasShowBigAd && UIBigAd::TryToShow(false)) {
        hasShowBigAd = true;
        // This panel was opened by TryToShow and not by OpenFlaggedPanel, so its flag is set here
        // by hand.
        if (UIBasePanel* panel = ui.GetPanel(UIPanelType::UIBigAd)) panel->shouldCheckPopUp = true;
        return;
    }
    // Until both guide steps are finished the queue ends here, and a wanted play panel stays
    // requested.
    if (!FarmGuide::FinishFirstOpen() || !FarmGuide::FinishPlayFirstGame()) {
        FarmGuide::CheckGuide();
        return;
    }
    // While the guide count is not 0 the request is kept for a later run.
    if (shouldShowPlay && OnlyOneGuide::count == 0) {
        shouldShowPlay = false;
        // With 9 levels open, a playLevel of 4 starts level 4, and 0 starts level 9. It is cleared
        // next so that it does not affect a later request.
        const int level = playLevel > 0 ? playLevel : open;
        playLevel = 0;
        LevelDataManager::Instance().SetCurrentLevel(level);
        const LivesModel& lives = LivesModel::Instance();
        // Running unlimited time is enough to play even with 0 lives.
        if (lives.CurrentLives() != 0 || lives.GetUnlimitedLeftTime() != 0) {
            ui.OpenPanel(UIPanelType::UIPlay);
            return;
        }
        // playLevel is already 0 by now, so the lives panel gets the level through its own field.
        UILives::openPlayLevel = level;
        ui.OpenPanel(UIPanelType::UILives);
    }
}

void ViewMapController::OnShovelChanged() {
    if (engine::Animator* a = animator()) a->SetTrigger(ShovelItemModel::IsChecked() ? "shevel_checked" : "shevel_unchecked");
}

// enter_map_times is not touched, as it lives in the preferences and not in static state.
void ViewMapController::ResetState() {
    shouldShowPlay = false;
    playLevel = 0;
    hasShowBigAd = false;
}
