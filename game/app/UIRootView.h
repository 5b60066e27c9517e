#pragma once

namespace engine {
class GameObject;
}

// The scene's panel root "UIRootView": a full-screen canvas on the "UI" layer, above the play
// views, holding the dimming mask "PanelMask" and every panel. It also carries the mask
// watchdog (UIPanelViews). Registered as the template "UIRootView"; the panel manager makes one
// itself when a scene has none.
class UIRootView {
public:
    static constexpr const char* kTemplate = "UIRootView";
    static constexpr const char* kSortingLayer = "UI";

    static void Register();
    static engine::GameObject* Create(engine::GameObject* parent = nullptr);
    // The full-screen black mask, inactive and clear; it takes every tap that reaches it.
    static engine::GameObject* CreateMask(engine::GameObject* root);
};
