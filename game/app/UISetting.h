#pragma once
#include "engine/core/Ref.h"
#include "game/app/SettingsPanel.h"

// The settings panel of the level view and the mall screen, with a rotating banner for other
// games and the remove-adverts purchase. Its opener sets `currentType` first.
class UISetting : public SettingsPanel {
public:
    static inline BottomViewType currentType = BottomViewType::ViewIdleLumvo;

    engine::Ref<engine::GameObject> leftAd;
    engine::Ref<engine::Image> leftAdImage;
    int adIndex = 0;

    void RefreshContent() override;
    void OnButtonRemoveAdsTadped();
    void OnButtonPlayGameTadped();

protected:
    BottomViewType OpenedFrom() const override { return currentType; }

private:
    void FillBanner();

    // The advert on show, -1 for none.
    int m_shownAd = -1;
};
