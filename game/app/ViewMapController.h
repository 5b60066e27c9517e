#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/app/BottomViewController.h"

// Controller of the home view: counts the visits, runs the home pop-up queue
// a little after the view shows, and opens the settings on the back key.
class ViewMapController : public BottomViewController {
public:
    static constexpr const char* kEnterMapTimesKey = "enter_map_times";
    static constexpr float kCheckPopUpDelay = 0.55f;

    // A full-screen object that swallows taps while active.
    engine::Ref<engine::GameObject> buttonBlocking;

    // The play panel is wanted at the end of the queue.
    static inline bool shouldShowPlay = false;
    // The level that play panel is for when it is not the highest open one (a retried level); 0 for none.
    static inline int playLevel = 0;
    // The big advert was shown during this stay on the home view.
    static inline bool hasShowBigAd = false;

    // One run of the home queue: opens at most one panel, the first that is due.
    static void CheckPopUp();
    void SetTapable(bool isTapable);

    static int EnterMapTimes();
    static void SetEnterMapTimes(int times);

    static void ResetState();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnShovelChanged();
    int m_shovelToken = 0;
};
