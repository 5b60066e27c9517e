/*
 * Lays out the garden's shelves and keeps them in line with ShelvesModel. Each showing reloads the
 * model first, builds the shelves if that has not happened yet, refreshes them and scrolls to the
 * current one. While the garden lives, the end of a slot's growth triggers a refresh, which may
 * also add a shelf. Position, lock and contents of a shelf all follow from its index in
 * listShelfController.
 */
#include "game/farm/ShelvesController.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/farm/ShelvesModel.h"

using namespace engine;

void ShelvesController::OnEnable() {
    // Comes first, since building, refreshing and scrolling all read the counts loaded here.
    ShelvesModel::Instance().Init();
    if (!m_built) Build();
    // A growth cut short by the last hiding never said it ended: catch up with the model.
    RefreshContent();
    ScrollToCurrentShelf();
}

void ShelvesController::Build() {
    const auto start = std::chrono::steady_clock::now();
    model = &ShelvesModel::Instance();
    listShelfController.clear();
    for (int i = 0; i < model->totalShelfCount; ++i) {
        // The first five positions use the shelves already set in the view; a missing one, or a
        // higher index, is created from the template.
        if (i < static_cast<int>(bottomFiveShelf.size()) && bottomFiveShelf[i].Get())
            listShelfController.push_back(bottomFiveShelf[i]);
        else
            AddNewShelf(i);
    }
    IndexAll();
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char line[64];
    std::snprintf(line, sizeof line, "#############Start: %.0f ms", ms);
    Log::Debug(line);
    // Subscribed only here, behind m_built, so that showing the garden again does not add a second
    // refresh per growth.
    actionGrowFinish.Add(this, [this] { RefreshContent(); });
    m_built = true;
}

void ShelvesController::IndexAll() {
    for (size_t i = 0; i < listShelfController.size(); ++i) {
        ShelfController* shelf = listShelfController[i].Get();
        if (!shelf) continue;
        // Set before the calls below: Place computes the height from it, and CreateItems picks the
        // shelf type by it.
        shelf->index = static_cast<int>(i);
        Place(*shelf);
        shelf->CreateItems();
        shelf->RefreshContent();
    }
    FitContent();
}

void ShelvesController::RefreshContent() {
    // One shelf per call is enough after a level-up, which raises the total by at most one.
    // IndexAll then places the new shelf and stretches the content.
    if (static_cast<int>(listShelfController.size()) < ShelvesModel::Instance().totalShelfCount) {
        AddNewShelf(static_cast<int>(listShelfController.size()));
        IndexAll();
    }
    for (const Ref<ShelfController>& ref : listShelfController)
        if (ShelfController* shelf = ref.Get()) shelf->RefreshContent();
}

void ShelvesController::AddNewShelf(int index) {
    GameObject* parent = createPos.Get() ? createPos.Get() : gameObject();
    GameObject* go = Resources::Instantiate(kShelfTemplate, parent);
    auto* shelf = go ? go->GetComponent<ShelfController>() : nullptr;
    if (!shelf) {
        Log::Warning("ShelvesController: no shelf template " + std::string(kShelfTemplate));
        return;
    }
    go->SetName("Shelf" + std::to_string(index + 1));
    go->transform().SetLocalScale(1);
    const Vec3 at = go->transform().localPosition();
    go->transform().SetLocalPosition({at.x, at.y, 0});
    // Added shelves follow the backdrop, which stays the first child.
    go->SetSiblingIndex(1);
    // The shelf still has no index or final position here; callers run IndexAll afterwards.
    listShelfController.push_back(Ref<ShelfController>(shelf));
}

void ShelvesController::Place(ShelfController& shelf) const {
    // The position is the shelf's middle: shelf 0 lies at 90 + 125 = 215, shelf 1 at 465.
    const float y = kGroundHeight + (static_cast<float>(shelf.index) + 0.5f) * kShelfHeight;
    shelf.transform().SetLocalPosition({0, y, 0});
}

void ShelvesController::FitContent() const {
    GameObject* content = createPos.Get();
    if (!content) return;
    // Six shelves need 90 + 1500 + 120 = 1710.
    const float height = kGroundHeight + static_cast<float>(listShelfController.size()) * kShelfHeight + kTopRoom;
    content->transform().SetSize({content->transform().size().x, height});
}

Vec2 ShelvesController::ScrollTarget() {
    const ShelvesModel& m = ShelvesModel::Instance();
    // Avoids a division by zero before the model is loaded. Shelf 3 of 6 scrolls to 0.5.
    const float total = m.totalShelfCount > 0 ? static_cast<float>(m.totalShelfCount) : 1.0f;
    return {0, static_cast<float>(m.curShelfIndex) / total};
}

void ShelvesController::ScrollToCurrentShelf() {
    ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // The tween runs for two seconds, and the scroll view may be gone before it ends, so the
    // callbacks hold a reference and check it.
    const Ref<ScrollRect> ref(scroll);
    Tweens::To(
        this, [ref] { return ref.Get() ? ref.Get()->normalizedPosition() : Vec2{}; },
        [ref](Vec2 v) {
            if (ScrollRect* s = ref.Get()) s->SetNormalizedPosition(v);
        },
        ScrollTarget(), kScrollSeconds);
}

// Null when no built shelf holds the growing slot; PointFeeding then credits the points without a
// flight.
GameObject* ShelvesController::GetPointsAddPos() const {
    GameObject* at = nullptr;
    for (const Ref<ShelfController>& ref : listShelfController)
        if (const ShelfController* shelf = ref.Get())
            if (GameObject* p = shelf->GetPointsAddPos()) at = p;
    return at;
}
