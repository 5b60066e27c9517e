#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The big advert: one of the maker's other games at a time, the next one at each opening, with
// a download button to its store page. Opened from the home map's pop-up queue, or as the
// exit screen when the player leaves from the settings panel, where it also offers to quit or
// to stay.
class UIBigAd : public UIBasePanel {
public:
    static constexpr int kExitMinOpenLevels = 6;
    static constexpr int kMapMinOpenLevels = 8;
    // The home map offers it on the 2nd, 5th, 8th... showing of the home view.
    static constexpr int kMapShowingCycle = 3;
    static constexpr int kMapShowingInCycle = 2;

    // Exit mode, from one TryToShow to the next.
    static inline bool isShowExitButton = false;

    engine::Ref<engine::GameObject> buttonExit;
    engine::Ref<engine::GameObject> buttonCancel;
    engine::Ref<engine::Image> imageAd;

    // Opens the advert when enough of them have loaded and the gate of the caller holds: from
    // 6 open levels on when leaving the game, else from 8 on every third home showing. False
    // when it showed nothing.
    static bool TryToShow(bool isShowExit);

    void OnEnter() override;
    void OnButtonDownloadTaped();
    void OnButtonExitTaped();
};
