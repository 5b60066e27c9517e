#include "game/farm/PointFeeding.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/app/DataManager.h"
#include "game/app/UISound.h"
#include "game/farm/ShelvesController.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

std::vector<int> PointFeeding::BurstPlan(int chunk) {
    std::vector<int> plan;
    if (chunk <= 0) return plan;
    const int n = std::min(kMaxBursts, std::max(1, chunk / kPointsPerBurst));
    const int size = std::max(1, chunk / n);
    for (int left = chunk; left > 0; left -= std::min(size, left)) plan.push_back(std::min(size, left));
    return plan;
}

void PointFeeding::Awake() {
    ShelvesController::actionGrowFinish.Add(this, [this] { m_growSeen = true; });
}

void PointFeeding::StartFeeding() {
    if (m_feeding) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("PointFeeding: the garden is not showing; nothing poured");
        return;
    }
    m_feeding = true;
    StartCoroutine(Feed());
}

int PointFeeding::PointsInFlight() const {
    int sum = 0;
    for (const Flight& f : m_flights) sum += f.points;
    return sum;
}

Coroutine PointFeeding::Feed() {
    ShelvesModel& model = ShelvesModel::Instance();
    while (DataManager::Instance().GetPointsCount() > 0) {
        const int left = model.GetUpgradeLeftExp();
        if (left == 0) {
            // The step is full: the player taps its check, and the garden shows the next step
            // once the growth has played.
            m_growSeen = false;
            co_await WaitUntil([this] { return m_growSeen; });
            continue;
        }
        const int chunk = std::min(DataManager::Instance().GetPointsCount(), left);
        for (int burst : BurstPlan(chunk)) {
            Launch(burst);
            co_await WaitForSeconds(kBurstInterval);
        }
        co_await WaitUntil([this] { return m_flights.empty(); });
    }
    co_await WaitForSeconds(kFinishDelay);
    m_feeding = false;
    actionFinishAddPoints.Invoke();
}

void PointFeeding::Launch(int points) {
    // The points stay in the balance while they fly: a process ended mid-flight keeps them.
    if (DataManager::Instance().GetPointsCount() - PointsInFlight() < points) return;
    const std::int64_t id = m_nextFlight++;
    ShelvesController* shelves = garden.Get();
    GameObject* target = shelves ? shelves->GetPointsAddPos() : nullptr;
    GameObject* from = startPos.Get() ? startPos.Get() : gameObject();
    GameObject* view = target ? Resources::Instantiate(kPointTemplate, from) : nullptr;
    if (!view) {
        // Nowhere to fly to (or nothing to fly): the points land where they are.
        m_flights.push_back({id, points, {}});
        Land(id);
        return;
    }
    view->transform().SetLocalPosition({0, 0, 0});
    view->SetParent(target, true);
    view->transform().SetLocalScale(0.8f);
    m_flights.push_back({id, points, view->ref()});
    Tweens::DOScale(view->transform(), 0.5f, kFlySeconds);
    Tweens::DOLocalMove(view->transform(), {0, 0, 0}, kFlySeconds).OnComplete([self = Ref<PointFeeding>(this), id] {
        if (PointFeeding* feeding = self.Get()) feeding->Land(id);
    });
}

void PointFeeding::Land(std::int64_t id) {
    const auto it = std::find_if(m_flights.begin(), m_flights.end(), [id](const Flight& f) { return f.id == id; });
    if (it == m_flights.end()) return;
    const Flight flight = *it;
    m_flights.erase(it);
    if (GameObject* view = flight.view.Get()) GameObject::Destroy(view);
    Credit(flight.points);
    UISound::Play(kLandSound);
}

void PointFeeding::Credit(int points) {
    // Only what the garden takes leaves the balance, in the same step.
    const int taken = ShelvesModel::Instance().AddExp(points);
    if (taken > 0) DataManager::Instance().ChangePointsCount(-taken);
}

void PointFeeding::OnDisable() {
    // Hidden mid-flight (the panel closed): the flights stop here, so their points land now.
    const std::vector<Flight> flights = std::move(m_flights);
    m_flights.clear();
    for (const Flight& f : flights) {
        if (GameObject* view = f.view.Get()) GameObject::Destroy(view);
        Credit(f.points);
    }
    m_feeding = false;
}
