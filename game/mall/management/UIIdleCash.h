#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

// The pop-up that pays a mall's kept time away: once by its collect button, or twice over by
// a rewarded video, never both. It keeps its own instance: the panel registered at creation.
class UIIdleCash : public UIBasePanel {
public:
    static constexpr int kMaxText = 26;
    static constexpr float kCloseStepSeconds = 0.1f;
    static constexpr int kCloseSteps = 12;

    static UIIdleCash* Instance() { return _instance.Get(); }

    // Set when a mall is shown after more than 300 s away with income stored; the home
    // view's pop-up queue opens the panel and clears it.
    static inline bool shouldPopUp = false;

    // Set by the template.
    engine::Ref<engine::Text> textIdleCash, textTime;
    std::array<engine::Ref<engine::GameObject>, 3> videoButtonStatuses;
    engine::Ref<engine::Button> buttonVideo;
    engine::Ref<engine::GameObject> startPos;

    // The amount has been paid since the panel was entered.
    bool hasCollect = false;
    // The mall whose kept interval the panel shows, read on entry.
    int cashType = 0, building = 0;

    void OnEnter() override;
    void RefreshContent() override;

    void OnButtonCollectTaped();
    void OnButtonVideoTaped();
    // The idle-cash video was watched while the panel is open: twice the shown amount.
    void DoVideoDuble();
    // The reply of a video requested here, whether or not the panel still shows: paid twice
    // over when nothing was collected meanwhile, else dropped.
    static void VideoWatched();

protected:
    void Awake() override { _instance = engine::Ref<UIIdleCash>(this); }

private:
    void Collect(float factor);
    engine::Coroutine CloseAfterCollect();

    static inline engine::Ref<UIIdleCash> _instance;
    // The mall of the last video request, for a reply that comes after the panel went; -1
    // when none waits.
    static inline int s_videoCashType = -1, s_videoBuilding = -1;
};
