/*
 * Pays out the stars of the last won level and then animates them into the chest. OnEnable works
 * out whether a payout is due; ShowStars pays first and then starts FlyStars, where the stars
 * appear one after another, pause, and dive in the same order. What was spawned is kept in m_shown
 * so that OnDisable can remove it when the flight is cut short.
 */
#include "game/farm/MapFarm.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/app/UISound.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/liveops/StarChestModel.h"

using engine::GameObject;
using engine::Tweens;
using engine::Vec3;
using engine::WaitForSeconds;

namespace {

// Indexed by a star's place in the flight, so the count must not exceed kMaxStars; ShowStars caps
// it.
constexpr float kPauseScale[MapFarm::kMaxStars] = {0.8f, 1, 0.8f};
constexpr float kPauseTilt[MapFarm::kMaxStars] = {0, 15, 30};

Vec3 LocalOf(const engine::Ref<GameObject>& obj) {
    const GameObject* o = obj.Get();
    return o ? o->transform().localPosition() : Vec3{};
}

} // namespace

void MapFarm::OnEnable() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int open = levels.OpenLevelsCount();
    // The newest open level is not won yet, so the last won one is one below: with 5 open it is
    // level 4, and with 1 open there is none.
    shouldShowStars = open > 1 && !levels.IsStarCollected(open - 1);
}

void MapFarm::OnDisable() {
    // The flight stopped with the view; its stars are paid already, and must not hang on the
    // map when it shows again.
    for (const auto& obj : m_shown)
        if (GameObject* o = obj.Get()) GameObject::Destroy(o);
    m_shown.clear();
    m_flying = false;
}

int MapFarm::CollectLastWonLevelStars() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int level = levels.OpenLevelsCount() - 1;
    // A second call for the same level ends here with 0, because the first has marked it as
    // collected.
    if (level < 1 || levels.IsStarCollected(level)) return 0;
    const int stars = levels.GetLevelStarCount(level);
    levels.SetStarCollected(level);
    StarChestModel& chest = StarChestModel::Instance();
    for (int i = 0; i < stars; ++i) chest.AddOneStar();
    return stars;
}

void MapFarm::ShowStars() {
    const int stars = CollectLastWonLevelStars();
    shouldShowStars = false;
    m_flying = true;
    // The cap limits only what is drawn; the chest has already received the full number. With 0
    // stars the coroutine still runs to its end, which gives the taps back and calls the home
    // queue.
    StartCoroutine(FlyStars(stars > kMaxStars ? kMaxStars : stars));
}

GameObject* MapFarm::Spawn(const char* templ, GameObject* parent) {
    GameObject* obj = parent ? engine::Resources::Instantiate(templ, parent) : nullptr;
    if (obj) m_shown.push_back(obj->ref());
    return obj;
}

engine::Coroutine MapFarm::FlyStars(int count) {
    if (ViewMapController* view = viewMapController.Get()) view->SetTapable(false);
    co_await WaitForSeconds(kStartDelay);
    std::vector<engine::Ref<GameObject>> stars;
    GameObject* start = transformStarStartPos.Get();
    for (int i = 0; i < count && start; ++i) {
        GameObject* star = Spawn(kStarTemplate, start->parent());
        if (!star) break;
        const Vec3 from = start->transform().localPosition();
        star->transform().SetLocalScale(0);
        star->transform().SetLocalPosition({from.x, from.y, 0});
        // Created beside the start marker to use its local position, the star now moves under this
        // object, keeping its place, so that its further moves are in this object's space.
        star->SetParent(gameObject(), true);
        const Vec3 stay = LocalOf(transformstarStayPos[i]);
        // Only x comes from the resting place; the star keeps its present height.
        Tweens::DOLocalMove(star->transform(), {stay.x, star->transform().localPosition().y, 0}, kRiseSeconds);
        Tweens::DOScale(star->transform(), {kPauseScale[i], kPauseScale[i], 0}, kRiseSeconds);
        Tweens::DOLocalRotate(star->transform(), kPauseTilt[i], kRiseSeconds).SetEase(engine::Ease::InOutBack);
        UISound::Play("level_star_show");
        stars.push_back(star->ref());
        co_await WaitForSeconds(kStarGap);
    }
    co_await WaitForSeconds(kPause);
    // Counts the stars that really dive, so the landing sounds run 1, 2, 3 without a gap when one
    // is missing. The callback copies the number, because it is raised before the star lands.
    int landing = 1;
    for (size_t i = 0; i < stars.size(); ++i) {
        GameObject* star = stars[i].Get();
        if (!star || !transformStarEndPos.Get()) continue;
        Dip(star, static_cast<int>(i));
        co_await WaitForSeconds(kDiveDelay);
        // Looked up again because the star may have been destroyed during the wait.
        if (GameObject* s = stars[i].Get()) {
            Tweens::DOScale(s->transform(), kDiveScale, kDiveSeconds);
            Tweens::DOLocalMove(s->transform(), LocalOf(transformStarEndPos), kDiveSeconds).OnComplete([landing] {
                UISound::Play("star_chest_collect_" + std::to_string(landing));
            });
            ++landing;
            // The life of 0.7 s outlasts the 0.5 s dive, so the star reaches the chest before it
            // goes.
            GameObject::Destroy(s, kStarLife);
        }
        co_await WaitForSeconds(kStarGap);
    }
    // By the end of this pause the last diving star and its trail have outlived their timers, so
    // m_shown can be emptied without destroying anything.
    co_await WaitForSeconds(kEndPause);
    m_flying = false;
    m_shown.clear();
    if (ViewMapController* view = viewMapController.Get()) view->SetTapable(true);
    ViewMapController::shouldShowPlay = true;
    ViewMapController::CheckPopUp();
}

// The small dip before the dive, with its trail following the star.
void MapFarm::Dip(GameObject* star, int i) {
    GameObject* end = transformStarEndPos.Get();
    GameObject* trail = Spawn(kTrailTemplate, star);
    if (trail) {
        trail->transform().SetLocalPosition({0, 0, 0});
        trail->transform().SetLocalScale(1);
        trail->SetActive(true);
        // Spawned inside the star to start at its centre, then detached so that it no longer takes
        // on the star's scale and tilt.
        trail->SetParent(star->parent(), true);
        GameObject::Destroy(trail, kTrailLife);
    }
    // The end position is local to this parent, so the star must share it before diving there.
    star->SetParent(end->parent(), true);
    const Vec3 at = star->transform().localPosition();
    const Vec3 dip{at.x, at.y - kDipDepth, 0};
    Tweens::DOLocalMove(star->transform(), dip, kDipSeconds);
    Tweens::DOLocalRotate(star->transform(), kPauseTilt[i] / 2, kDipSeconds).SetEase(engine::Ease::InOutBack);
    if (trail) {
        trail->SetParent(end->parent(), true);
        Tweens::DOLocalMove(trail->transform(), dip, kDipSeconds);
        // The delay equals the wait in FlyStars before the star dives, so both set off together.
        Tweens::DOLocalMove(trail->transform(), end->transform().localPosition(), kDiveSeconds).SetDelay(kDiveDelay);
    }
}
