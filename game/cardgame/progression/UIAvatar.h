#pragma once
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/UIBasePanel.h"

// The avatar panel: two tabs, the avatars (avatar i from rank i + 1) and the frames (frame i
// from rank 5 × i); a tap on an open one chooses it at once.
class UIAvatar : public UIBasePanel {
public:
    static constexpr int kAvatarTab = 0;
    static constexpr int kFrameTab = 1;

    int tapIndex = kAvatarTab;
    engine::Ref<engine::GameObject> objAvatarContent;
    engine::Ref<engine::GameObject> objFrameContent;
    // Element 1 of each is the tab's selected look.
    std::array<engine::Ref<engine::GameObject>, 2> objAvatarTaps;
    std::array<engine::Ref<engine::GameObject>, 2> objFrameTaps;
    std::vector<engine::Ref<engine::Image>> imageAvatarItems;
    std::vector<engine::Ref<engine::Button>> buttonAvatarItems;
    std::vector<engine::Ref<engine::GameObject>> objAvatarItemSelects;
    std::vector<engine::Ref<engine::Image>> imageFrameItems;
    std::vector<engine::Ref<engine::Button>> buttonFrameItems;
    std::vector<engine::Ref<engine::GameObject>> objFrameItemSelects;
    // A lock over each item its rank does not open yet.
    std::vector<engine::Ref<engine::GameObject>> objAvatarItemLocks;
    std::vector<engine::Ref<engine::GameObject>> objFrameItemLocks;

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonAvatarTaped();
    void OnButtonFrameTaped();
    void OnButtonAvatarItemTaped(int index);
    void OnButtonFrameItemTaped(int index);
    void OnButtonUseTaped();
};
