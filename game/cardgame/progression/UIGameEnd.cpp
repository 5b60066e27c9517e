/*
 * Shows the end of a level as one of several contents chosen by the static type, which the opener
 * sets first. On a win the points display runs and its finish action leads to WinFinishNotify,
 * which either shows the result content or moves on to the next level. The buttons leave for the
 * idle view or the map, passing wishes to the map through static fields. Video buttons only
 * request an ad; the VideoFinished methods pay the reward.
 */
#include "game/cardgame/progression/UIGameEnd.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiBuilder.h"
#include "game/app/BigNum.h"
#include "game/app/BottomViewsManager.h"
#include "game/app/DataManager.h"
#include "game/app/SystemNotify.h"
#include "game/app/SystemPorting.h"
#include "game/app/UIManager.h"
#include "game/app/UISound.h"
#include "game/app/ViewMapController.h"
#include "game/app/ViewShow.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/GameEndWinPoints.h"
#include "game/cardgame/progression/PointsModel.h"
#include "game/cardgame/progression/UIPlay.h"

using engine::GameObject;
using engine::Ref;

namespace {
constexpr const char* kShelvesTemplate = "Prefabs/Shelves";
constexpr float kCoinStagger = 0.15f;
constexpr float kCoinFlight = 1.0f;

void ChangeView(bool toMap) {
    BottomViewsManager* views = BottomViewsManager::Instance();
    if (!views) return;
    views->ChangeView(toMap ? views->MapView() : BottomViewType::ViewIdleLumvo);
}
} // namespace

// After the last level the result stays at kLevelCount, and a level below 0 still gives 1.
int UIGameEnd::NextLevel(int level) { return std::clamp(level + 1, 1, LevelDataManager::kLevelCount); }

void UIGameEnd::OnEnter() {
    UIBasePanel::OnEnter();
    // The shelves are built on the first opening only and kept for later ones; a missing template
    // or parent just leaves them out.
    if (!shelvesController.Get() && engine::Resources::Load(kShelvesTemplate))
        if (GameObject* top = TransformTop.Get()) {
            GameObject* shelves = engine::Resources::Instantiate(kShelvesTemplate, top);
            // The first sibling is drawn beneath the others, which keeps the shelves behind the
            // rest of the content.
            shelves->SetAsFirstSibling();
            shelves->transform().Stretch();
            shelvesController = Ref<GameObject>(shelves);
        }
    // Both video buttons follow the ad's readiness at opening; they are not updated if a video
    // loads later.
    for (const auto& button : {buttonWinDouble, ButtonFailedClaim})
        if (auto* b = button.Get()) b->SetInteractable(SystemNotify::isVideoReady);
    RefreshContent();
    result.Refresh();
    if (type == kWin)
        if (GameEndWinPoints* points = gameEndWinPoints.Get()) {
            points->InitContent();
            points->Show();
        }
    ViewShow::Set(objUserAvatar, type == kWin);
    if (type == kFailed) UISound::Play("lose");
    ViewShow::Set(buttonWinShare, false);
    if (GameEndWinPoints* points = gameEndWinPoints.Get()) {
        // Removing the old token first prevents a second subscription, which would run
        // WinFinishNotify twice for one finish.
        points->actionFinishAddPoints.Remove(finishToken);
        finishToken = points->actionFinishAddPoints.Add(this, [this] { WinFinishNotify(); });
    }
    SystemPorting::OpenBigAd();
}

void UIGameEnd::OnExit() {
    UIBasePanel::OnExit();
    if (GameEndWinPoints* points = gameEndWinPoints.Get()) points->actionFinishAddPoints.Remove(finishToken);
    finishToken = 0;
}

void UIGameEnd::RefreshContent() {
    // The type doubles as the index into objTypes, so exactly the matching content is shown.
    for (int i = 0; i < kTypes; ++i) ViewShow::Set(objTypes[i], i == type);
}

void UIGameEnd::WinFinishNotify() {
    if (type != kWin) return;
    // Past this many open levels the player chooses what to do next; up to it the game continues
    // by itself, as if Next had been tapped. Changing the type to kWinResult also makes a repeated
    // notification return early.
    if (LevelDataManager::Instance().OpenLevelsCount() > kAutoNextOpenLevels) {
        type = kWinResult;
        RefreshContent();
        return;
    }
    ViewMapController::shouldShowPlay = true;
    OnButtonNextTaped();
}

void UIGameEnd::OnButtonNextTaped() {
    UISound::ButtonTaped();
    SystemPorting::SendProgress(kNextProgressStep);
    LevelDataManager& levels = LevelDataManager::Instance();
    // The current level is moved on before the view changes, so the next view already finds the
    // new one.
    levels.SetCurrentLevel(NextLevel(levels.CurrentLevel()));
    OnCloseAnimationFinshied();
    ChangeView(false);
}

void UIGameEnd::OnButtonRetryTaped() {
    UISound::ButtonTaped();
    OnCloseAnimationFinshied();
    // These fields are set before ChangeView, so the request to play this same level again is in
    // place when the map comes up.
    ViewMapController::shouldShowPlay = true;
    ViewMapController::playLevel = LevelDataManager::Instance().CurrentLevel();
    UIPlay::isRetry = true;
    ChangeView(true);
}

void UIGameEnd::OnButtonFailedCloseTaped() {
    UISound::ButtonTaped();
    ChangeView(true);
    OnCloseAnimationFinshied();
}

void UIGameEnd::ShowPlayPanel() { UIManager::Instance().OpenPanel(UIPanelType::UIPlay); }

void UIGameEnd::OnButtonWinDoublePointsTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::win_double);
}

void UIGameEnd::OnButtonClaimFreebiesTaped() {
    UISound::ButtonTaped();
    SystemPorting::OpenVideoAd(VideoResquet::failed_get_points);
}

void UIGameEnd::VideoFinishedWinDoublePoints() {
    if (auto* b = buttonWinDouble.Get()) {
        b->SetInteractable(false);
        engine::Tweens::Kill(Ref<engine::Object>(b->gameObject()));
    }
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.CurrentLevel();
    int amount = levels.CurrentPoints();
    // The bonuses count only when this is the level's first win. With 40 points, a time bonus of
    // 10 and a win bonus of 20, the first win pays 70 and a later one 40.
    if (levels.GetLevelWinTimes(level) == 1) amount += PointsModel::GetTimePoints(level) + PointsModel::GetWinPoints(level);
    // Each coin pays its own share of cash on landing, so the total is kVideoCoins times one
    // AddVideoCash. The points are paid at once.
    for (int i = 0; i < kVideoCoins; ++i) FlyVideoCoin(i);
    DataManager::Instance().ChangePointsCount(amount);
    if (GameEndWinPoints* points = gameEndWinPoints.Get()) points->StartPouring();
}

void UIGameEnd::VideoFinishedFailedDoublePoints() {
    if (auto* b = ButtonFailedClaim.Get()) {
        b->SetInteractable(false);
        engine::Tweens::Kill(Ref<engine::Object>(b->gameObject()));
    }
    // A failed level pays its scored points without bonuses, and a single share of cash with no
    // coin flight.
    DataManager::Instance().ChangePointsCount(LevelDataManager::Instance().CurrentPoints());
    if (GameEndWinPoints* points = gameEndWinPoints.Get()) points->StartPouring();
    AddVideoCash();
}

void UIGameEnd::AddVideoCash() {
    DataManager& data = DataManager::Instance();
    const int cashType = data.GetCurrentCashType();
    // One share is the current building's idle cash times kVideoCashSeconds; type and building are
    // read at the time of payment.
    data.ChangeCash(cashType, data.GetIdleCash(cashType, data.GetCurrentBuilding()) * kVideoCashSeconds);
}

// The coins fly over the panel root, so a panel closed meanwhile still lets them pay.
void UIGameEnd::FlyVideoCoin(int i) {
    GameObject* from = buttonWinWatch.Get();
    GameObject* to = transformCoinsIcon.Get();
    // Without both ends there is no flight, but the coin's share is still paid.
    if (!from || !to) {
        AddVideoCash();
        return;
    }
    auto* coin = engine::UiBuilder::Sprite("icon_coin", from, {0, 0}, {60, 60}, "RotateCoin");
    coin->SetRaycastTarget(false);
    GameObject* obj = coin->gameObject();
    // Keeping the world position lets the coin start where it was created although its parent
    // changes.
    obj->SetParent(UIManager::Instance().RootView(), true);
    Ref<GameObject> target(to);
    Ref<GameObject> ref(obj);
    const engine::Vec3 end = to->transform().position();
    // Coins leave 0.15 s apart and fly for 1 s, so coin 2 starts at 0.3 s and pays at 1.3 s.
    engine::Tweens::DOMove(obj->transform(), end, kCoinFlight)
        .SetDelay(static_cast<float>(i) * kCoinStagger)
        .SetEase(engine::Ease::InBack)
        .OnComplete([ref] {
            UISound::Play("gold_coin_collect");
            AddVideoCash();
            if (GameObject* g = ref.Get()) GameObject::Destroy(g);
        });
}
