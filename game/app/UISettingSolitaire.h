#pragma once
#include "engine/core/Ref.h"
#include "game/app/SettingsPanel.h"

// The settings panel of the home view, the menu view and the back key in a level. Its opener
// sets `currentType` first; opened from the home view, its exit leaves the game as the mall's
// settings panel does. Its banner shows the first of the other games' side adverts.
class UISettingSolitaire : public SettingsPanel {
public:
    static inline BottomViewType currentType = BottomViewType::ViewIdleLumvo;

    // Opens it for the home or menu view: `currentType` is the view that counts as the map.
    static void OpenFromMap();

    engine::Ref<engine::GameObject> leftAd;
    engine::Ref<engine::Image> leftAdImage;

    void RefreshContent() override;
    void OnButtonPlayGameTadped();

protected:
    BottomViewType OpenedFrom() const override { return currentType; }
};
