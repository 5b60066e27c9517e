#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/BottomViewController.h"
#include "game/app/BottomViewType.h"
#include "game/app/MonoSingleton.h"

// Owner of the three play views of the game scene, of which exactly one shows.
// Each view is made from its template on first use and kept (the level view
// excepted: it goes 0.3 s after it is left, so every level starts fresh). A
// switch is covered by the curtain, whose animation events call HideCurrent
// and ShowNext; the finish view is switched to at once.
class BottomViewsManager : public MonoSingleton<BottomViewsManager> {
public:
    static constexpr const char* kRootName = "BottomViews";
    static constexpr const char* kMapViewKey = "map_view_type";
    static constexpr float kLevelViewLinger = 0.3f;

    // The curtain object (an Animator with the integer "status" and a SceneChange).
    engine::Ref<engine::GameObject> objSceneChange;
    // The view now shown.
    BottomViewType currentType = BottomViewType::ViewIdleLumvo;
    // Target of the last switch request.
    BottomViewType NextType = BottomViewType::InValid;

    void InitView(BottomViewType type);
    void ChangeView(BottomViewType type);
    void HideCurrent();
    void ShowNext();
    // A request not shown yet: asked for while the curtain was opening or uncovering.
    bool HasPendingSwitch() const { return NextType != BottomViewType::InValid && NextType != currentType; }
    // The view's controller, creating the view on first use; none when its template is missing.
    BottomViewController* GetViewController(BottomViewType type);
    engine::GameObject* RootTransform();

    // The view that counts as the map for callers returning to it (stored).
    BottomViewType MapView();
    void SetMapView(BottomViewType type);

    static std::string ViewName(BottomViewType type);

private:
    void ShowCurtain(int status);
    BottomViewController* Slot(BottomViewType type) const;

    std::array<engine::Ref<BottomViewController>, static_cast<size_t>(BottomViewType::Count)> bottomViewControllers;
    engine::Ref<engine::GameObject> rootTransform;
    BottomViewType mapView = BottomViewType::ViewIdleLumvo;
};
