/*
 * Lays out the level map, keeps its pages and button numbers in step with scrolling, and plays the
 * star flight after a win. OnEnable sizes the content, places the pages, the flag and the avatar,
 * subscribes to the scroll rect, then scrolls to the highest open level and may start the flight.
 * Scrolling arrives in OnScrollValueChanged, which calls PlacePages when the page index has
 * changed. The flying flag links the FlyStars coroutine with OnDisable, which gives taps back to
 * the home view if a flight is still marked as running.
 */
#include "game/cardgame/progression/ScrollLevelMap.h"

#include <span>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UICoordinates.h"
#include "game/app/UISound.h"
#include "game/app/ViewMapController.h"
#include "game/cardgame/board/LevelDataManager.h"
#include "game/cardgame/progression/LevelButtonItem.h"
#include "game/farm/MapFarm.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFlightStartDelay = 0.1f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kStarGap = 1 / 3.0f;
constexpr float kPause = 0.5f;
constexpr float kDipSeconds = 0.2f;
constexpr float kDipDepth = 20;
constexpr float kDiveSeconds = 0.8f;
constexpr float kDiveScale = 0.3f;
// Slightly longer than the dive of 0.8 s, so the landing sound is started before the star is
// destroyed.
constexpr float kStarLife = 0.83f;
// Equals the dip plus the dive, 0.2 + 0.8 s, so the trail lasts until the star lands.
constexpr float kTrailLife = 1;
constexpr float kFlightEndDelay = 1;
// Height of each star's pause above its level, as a share of the screen height. These three arrays
// are indexed by star, so a flight can have at most three.
constexpr float kRiseShares[] = {5 / 64.0f, 9 / 128.0f, 13 / 128.0f};
constexpr float kPauseScales[] = {0.8f, 1, 0.8f};
constexpr float kPauseAngles[] = {0, 15, 30};

float LocalX(const engine::Ref<GameObject>& obj) {
    const GameObject* o = obj.Get();
    return o ? o->transform().localPosition().x : 0;
}

} // namespace

GameObject* ScrollLevelMap::Content() const {
    const engine::ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->content() : nullptr;
}

// Collects where the buttons stand within their pages and lets LevelMapPages work out the place of
// a level from them, so levels that no button shows at the moment can be asked for too. A negative
// index counts as the first level.
Vec2 ScrollLevelMap::GetLevelButtonPosInScrollRect(int levelIndex) const {
    std::array<Vec2, LevelMapPages::kButtons> places{};
    for (int i = 0; i < LevelMapPages::kButtons; ++i)
        if (const LevelButtonItem* b = levelButtonItems[i].Get()) places[i] = b->transform().localPosition().xy();
    return LevelMapPages::LevelPosition(levelIndex < 0 ? 0 : levelIndex, std::span<const Vec2, LevelMapPages::kButtons>(places));
}

void ScrollLevelMap::OnEnable() {
    LevelDataManager& levels = LevelDataManager::Instance();
    const int open = levels.OpenLevelsCount();
    if (GameObject* content = Content()) {
        // The content must be tall enough for the topmost place plus the margin, as its size sets
        // how far the map can scroll.
        const float top = GetLevelButtonPosInScrollRect(levels.levelIndexMax).y + kTopMargin;
        content->transform().SetSize({content->transform().size().x, top});
    }
    pageCurrentIndex = -1;
    // Needed even though a scroll follows: below 7 open levels ScrollToCurrentLevel returns at
    // once, and this call alone numbers the buttons.
    PlacePages(0);
    if (GameObject* sign = transformMoveLevels.Get()) {
        Vec3 at = sign->transform().localPosition();
        at.y = GetLevelButtonPosInScrollRect(levels.levelIndexMax - 1).y;
        sign->transform().SetLocalPosition(at);
    }
    if (GameObject* avatar = transformAvatar.Get()) {
        const Vec2 at = GetLevelButtonPosInScrollRect(open - 1) + kAvatarOffset;
        avatar->transform().SetLocalPosition({at.x, at.y, 0});
    }
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scrollToken = scroll->onValueChanged.Add(this, [this](Vec2 v) { OnScrollValueChanged(v); });
    ScrollToCurrentLevel();
    // The last won level is one below the highest open one. With 5 open levels the check asks for
    // 4, and FlyStars starts from index 3, which is level 4. With a single open level nothing has
    // been won yet.
    if (flyStarsOnEnable && open >= 2 && !levels.IsStarCollected(open - 1)) ShowStars(MapFarm::CollectLastWonLevelStars());
}

void ScrollLevelMap::OnDisable() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.Remove(scrollToken);
    scrollToken = 0;
    // A flight cut short by leaving the view must not leave the home view blocked.
    if (flying)
        if (ViewMapController* view = viewMapController.Get()) view->SetTapable(true);
    flying = false;
}

void ScrollLevelMap::ScrollToCurrentLevel() {
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    GameObject* content = Content();
    if (open < kScrollFromOpenLevels || !content) return;
    const float y = GetLevelButtonPosInScrollRect(open - 1).y;
    // Moves the content down by the level's height and 100 more: a level at y 900 puts the content
    // at -1000, so the level lands 100 below the viewport's centre.
    const Vec3 at{0, -kCurrentLevelBelowCentre - y, 0};
    content->transform().SetLocalPosition(at);
    engine::Tweens::DOLocalMove(content->transform(), at, 0.1f);
    // Called directly so that the pages follow the jump at once. The handler reads the content's
    // position and ignores its argument, so an empty value will do.
    OnScrollValueChanged({});
}

void ScrollLevelMap::OnScrollValueChanged(Vec2 /*value*/) {
    const GameObject* content = Content();
    if (!content) return;
    const int p = LevelMapPages::PageIndexAt(content->transform().localPosition().y);
    // The records do not change while the map scrolls: only a page change renumbers.
    if (p != pageCurrentIndex) PlacePages(p);
}

// Stores the page index first, then moves the three backgrounds and renumbers the buttons for it.
// The buttons are children of the pages and travel with them, so only their numbers need setting.
void ScrollLevelMap::PlacePages(int p) {
    pageCurrentIndex = p;
    const std::array<float, LevelMapPages::kPages> y = LevelMapPages::PagePlacement(p);
    for (int i = 0; i < LevelMapPages::kPages; ++i)
        if (GameObject* page = transformBackgrounds[i].Get()) page->transform().SetLocalPosition({0, y[i], 0});
    for (int j = 0; j < LevelMapPages::kButtons; ++j)
        if (LevelButtonItem* button = levelButtonItems[j].Get()) button->SetLevelNumber(LevelMapPages::ButtonLevel(j, p));
}

void ScrollLevelMap::ShowStars(int count) {
    // The map flies these stars itself; the farm widget must not fly them a second time.
    if (MapFarm* farm = MapFarm::Instance()) farm->shouldShowStars = false;
    StartCoroutine(FlyStars(count));
}

// Runs in two rounds: the stars rise one after another to a pause above the level, then each dips
// and dives into the chest. Three stars take about 0.1 + 1 + 0.5 + 1.6 + 1 = 4.2 s, during which
// the home view takes no taps. If no star can be made, the waits and the closing steps still run,
// so taps come back.
engine::Coroutine ScrollLevelMap::FlyStars(int count) {
    flying = true;
    if (ViewMapController* view = viewMapController.Get()) view->SetTapable(false);
    co_await engine::WaitForSeconds(kFlightStartDelay);
    GameObject* content = Content();
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    const Vec2 start = GetLevelButtonPosInScrollRect(open - 2);
    const float pauseX[] = {LocalX(transformstarStayPos[0]), 0, LocalX(transformstarStayPos[2])};
    // Holds handles, not pointers, because a star can be destroyed during the waits between the
    // two rounds.
    std::vector<engine::Ref<GameObject>> stars;
    for (int i = 0; i < count && i < 3 && content; ++i) {
        GameObject* star = engine::Resources::Instantiate(kStarTemplate, content);
        if (!star) break;
        star->transform().SetLocalPosition({start.x, start.y, 0});
        star->transform().SetLocalScale(0);
        engine::Tweens::DOLocalMove(star->transform(),
                                    {pauseX[i], start.y + kRiseShares[i] * engine::UICoordinates::kHeight, 0}, kRiseSeconds);
        engine::Tweens::DOScale(star->transform(), kPauseScales[i], kRiseSeconds);
        engine::Tweens::DOLocalRotate(star->transform(), kPauseAngles[i], kRiseSeconds).SetEase(engine::Ease::InOutBack);
        UISound::Play("level_star_show");
        stars.push_back(star->ref());
        co_await engine::WaitForSeconds(kStarGap);
    }
    co_await engine::WaitForSeconds(kPause);
    // Counts only stars that really fly, so the landing sounds stay numbered 1, 2, 3 without a gap
    // if one is skipped.
    int sound = 1;
    for (size_t i = 0; i < stars.size(); ++i) {
        GameObject* star = stars[i].Get();
        GameObject* end = transformStarEndPos.Get();
        if (!star || !end) continue;
        if (GameObject* trail = engine::Resources::Instantiate(kTrailTemplate, star)) GameObject::Destroy(trail, kTrailLife);
        star->SetParent(end->parent(), true);
        // Read after the change of parent, since the dip is relative to the position under the new
        // one.
        const Vec3 at = star->transform().localPosition();
        engine::Tweens::DOLocalMove(star->transform(), {at.x, at.y - kDipDepth, at.z}, kDipSeconds);
        engine::Tweens::DOLocalRotate(star->transform(), kPauseAngles[i] / 2, kDipSeconds).SetEase(engine::Ease::InOutBack);
        co_await engine::WaitForSeconds(kDipSeconds);
        // The dive is not waited for. The next star starts its dip a third of a second later, so
        // the flights overlap.
        engine::Tweens::DOScale(star->transform(), kDiveScale, kDiveSeconds);
        // The chest was paid when the flight started: a landing only sounds.
        engine::Tweens::DOMove(star->transform(), end->transform().position(), kDiveSeconds).OnComplete([sound] {
            UISound::Play("star_chest_collect_" + std::to_string(sound));
        });
        ++sound;
        GameObject::Destroy(star, kStarLife);
        co_await engine::WaitForSeconds(kStarGap);
    }
    // Outlasts the last star, which has about 0.5 s left to live at this point.
    co_await engine::WaitForSeconds(kFlightEndDelay);
    flying = false;
    if (ViewMapController* view = viewMapController.Get()) view->SetTapable(true);
    // The next level's play panel follows the stars, as after the farm's own fly-in.
    ViewMapController::shouldShowPlay = true;
    // Comes after shouldShowPlay is set and taps are back on, so the check finds both in place.
    ViewMapController::CheckPopUp();
}
