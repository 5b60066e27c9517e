#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sched/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/MonoSingleton.h"

// The first-run guide bubble on the home map: first open a store, then, once a clerk works,
// play a game, with a finger on the Play button. Each step is stored as done once the player
// has done it; the mall and the Play button report those.
class FarmGuide : public MonoSingleton<FarmGuide> {
public:
    static constexpr const char* kFirstOpenKey = "guide_first_open";
    static constexpr const char* kPlayFirstGameKey = "guide_play_first_game";
    static constexpr int kTextFirstOpen = 290;
    static constexpr int kTextPlayFirstGame = 291;
    static constexpr float kFirstOpenBubbleY = -200;
    static constexpr float kPlayBubbleY = -89;
    static constexpr engine::Vec3 kFingerOnPlay{0, 30, 0};
    static constexpr float kFingerFadeSeconds = 0.5f;
    static constexpr float kHideSeconds = 0.33f;
    static constexpr const char* kRaisedLayer = "Tip";
    static constexpr const char* kPlayLayer = "BottomUI";

    // Carries the "show" and "hide" triggers.
    engine::Ref<engine::GameObject> transformContent;
    engine::Ref<engine::Image> transformFinger;
    engine::Ref<engine::Text> textContent;
    // The Play button, with the canvas that step 2 raises above the map.
    engine::Ref<engine::GameObject> transformPlayFirstGame;

    static bool FinishFirstOpen();
    static void SetFinishFirstOpen(bool done = true);
    static bool FinishPlayFirstGame();
    static void SetFinishPlayFirstGame(bool done = true);
    // Shows the step that is due, or hides the guide once both are done.
    static void CheckGuide();

protected:
    void Awake() override;

private:
    void ShowFirstOpen();
    void ShowPlayFirstGame();
    void FinishStep();
    void Bubble(const char* trigger, int textId, float y);
    void SetPlayLayer(const char* layer);
    engine::Coroutine ShowFingerNextFrame();
};
