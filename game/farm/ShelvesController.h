#pragma once
#include <array>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/farm/ShelfController.h"

class PointFeeding;
class ShelvesModel;

// The garden view: a vertical scroll of shelves, the lowest first, built when first shown and
// grown by one shelf whenever the garden has completed enough of them. Each showing reloads
// the progress and scrolls to the current shelf.
class ShelvesController : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Shelves";
    static constexpr const char* kShelfTemplate = "Prefabs/Shelf";
    static constexpr float kScrollSeconds = 2.0f;
    static constexpr float kShelfHeight = 250.0f;
    static constexpr float kGroundHeight = 90.0f;
    static constexpr float kTopRoom = 120.0f;

    ShelvesModel* model = nullptr;
    std::vector<engine::Ref<ShelfController>> listShelfController;
    std::array<engine::Ref<ShelfController>, 5> bottomFiveShelf;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::ScrollRect> scrollRect;
    // Pours the level's points into the garden; lives on the garden so that it stops with it.
    engine::Ref<PointFeeding> feeding;
    // A slot's growth has finished playing.
    static inline engine::Action<> actionGrowFinish;

    void RefreshContent();
    void AddNewShelf(int index);
    void ScrollToCurrentShelf();
    // Where the scroll goes for the current shelf: (0, current / shown), 0 the bottom.
    static engine::Vec2 ScrollTarget();
    engine::GameObject* GetPointsAddPos() const;
    bool IsBuilt() const { return m_built; }

protected:
    void OnEnable() override;

private:
    void Build();
    void IndexAll();
    void Place(ShelfController& shelf) const;
    void FitContent() const;

    bool m_built = false;
};
