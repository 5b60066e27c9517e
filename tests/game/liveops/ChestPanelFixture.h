/*
 * Builds the canvas, templates and root view that chest panels need, both at the start of a test
 * and again for each table case that asks for a fresh install, and offers helpers to open panels
 * and look at what is visible.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/app/DataManager.h"
#include "game/app/UIManager.h"
#include "game/app/UIRootView.h"
#include "game/cardgame/progression/ProgressionTemplates.h"
#include "game/farm/OnlyOneGuide.h"
#include "game/liveops/ChestTemplates.h"
#include "support/GameFixture.h"

namespace qvtest {

// The chest panels and widgets over a bare canvas, opened through the panel manager.
class ChestPanelFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Build();
    }
    // A fresh install again, for the next case of a table.
    void Fresh() {
        FreshProcess();
        Build();
    }
    void Build() {
        ProgressionTemplates::Register();
        ChestTemplates::Register();
        DataManager::Instance();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        UIRootView::Create();
        // This count is static and would otherwise carry over from the previous test or case.
        OnlyOneGuide::count = 0;
    }
    template <class T>
    static T* Open(UIPanelType kind) {
        UIManager::Instance().OpenPanel(kind);
        // A panel of another type gives null here, so callers can check the result before using
        // it.
        return dynamic_cast<T*>(UIManager::Instance().GetPanel(kind));
    }
    static bool IsOpen(UIPanelType kind) {
        for (UIBasePanel* p : UIManager::Instance().OpenPanels())
            if (p == UIManager::Instance().GetPanel(kind)) return true;
        return false;
    }
    static bool Shows(const engine::Ref<engine::GameObject>& obj) {
        // An object under an inactive parent counts as hidden, and so does an empty reference.
        const engine::GameObject* o = obj.Get();
        return o && o->activeInHierarchy();
    }
    static int Coins() { return DataManager::Instance().GetCoinsCount(); }

    engine::GameObject* canvas = nullptr;
};

} // namespace qvtest
