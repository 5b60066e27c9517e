#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The maker's other games: one big tile (slot 0) and four small ones (slots 1 to 4). An
// untapped game wears a new mark, and the first of them has its download button pulse. A tile
// tap opens the game's store page and counts it as tapped; the panel stays open.
class UIMoreGames : public UIBasePanel {
public:
    static constexpr int kSlots = 5;
    static constexpr float kBigRestScale = 1.0f;
    static constexpr float kSmallRestScale = 0.7f;
    static constexpr float kPulseSeconds = 0.5f;

    // One element per slot, filled by the template; `mark` and `downloadButton` alike long.
    std::vector<engine::Ref<engine::Image>> iconImage;
    std::vector<engine::Ref<engine::GameObject>> mark;
    std::vector<engine::Ref<engine::GameObject>> downloadButton;
    // The number of untapped games; its parent is the badge.
    engine::Ref<engine::Text> count;

    void OnEnter() override;
    void RefreshContent() override;
    void OnButtonMoreGamesTaped(int index);

private:
    void FillSlots();
    void FillBadge();
    void RestButtons();
    void PulseFirstUntapped();
};
