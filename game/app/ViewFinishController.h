#pragma once
#include <vector>

#include "game/app/BottomViewController.h"
#include "game/app/UIPanelType.h"

// Controller of the level-finished view: its pop-up queue, and the win panels
// (rank up, piggy bank) shown one after the other.
class ViewFinishController : public BottomViewController {
public:
    static inline bool isNewBoosterChecked = false;
    static inline bool isNameInputChecked = false;
    static inline bool isWeeklyChecked = false;
    static inline bool isDailyWinEndChecked = false;
    static inline std::vector<UIPanelType> listWinOpenPanels;

    // One run of the finish queue: the first due panel, else the level-end panel.
    static void CheckPopUp();
    static void AddWinPanels(UIPanelType type);
    static void RemoveWinPanels(UIPanelType type);

    static void ResetState();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
