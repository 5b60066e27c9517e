#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The curtain. Its animator's integer "status" picks the clip: 1 uncovers the
// screen, 2 (and a plain activation) covers it and uncovers it again, 3 covers
// it and stays. The clips raise ClosePrevFinish when the screen is covered,
// LoadNext right after it and OpenFinish once it is uncovered again.
class SceneChange : public engine::Component {
public:
    // The clip that covers the screen.
    static constexpr const char* kCoverState = "Cover";
    static SceneChange* Instance() { return _instance.Get(); }
    // The scene a covered curtain loads where no play views exist.
    static inline std::string nextSceneName;

    void ChangeScene1(const std::string& nextScene);
    void ShowAnimation();
    void HideAnimation();
    void ClosePrevFinish();
    void LoadNext();
    void OpenFinish();

    static void ResetState();

protected:
    void Awake() override;
    void Start() override;

private:
    void Play(int status);
    static inline engine::Ref<SceneChange> _instance;
};
