#pragma once
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class ScrollRect;
} // namespace engine

// A horizontal scroll view that settles on whole pages, with left and right arrows. The page
// shown is remembered under "last_index_" + lastIndexString across restarts.
class ScrollPage : public engine::Component {
public:
    static constexpr const char* kKeyPrefix = "last_index_";

    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::GameObject>> objItems;
    // One animated object per page, shown once the player starts to scroll; may be empty.
    std::vector<engine::Ref<engine::GameObject>> objChestSkeletons;
    engine::Ref<engine::Button> buttonLeft;
    engine::Ref<engine::Button> buttonRight;
    engine::Action<> indexChangedAction;
    // The normalised horizontal position of each page.
    std::vector<float> page{0, 0.25f, 0.5f, 0.75f, 1};
    float smooting = 4;
    float targethorizontal = 0;
    bool isDrag = false;
    int count = 5;
    std::string lastIndexString;

    int Index() const { return m_index; }
    void SetIndex(int index);

    void CalcCountAndPage();
    void OnBeginDrag();
    void OnEndDrag();
    void RefreshButtons();
    void OnButtonLeftTaped();
    void OnButtonRightTaped();
    void MoveToPage(int pageIndex);
    void RefreshContent();

protected:
    void Start() override;
    void Update() override;

private:
    float PagePosition(int index) const;
    void ShowSkeletons();
    void GoTo(int index);

    int m_index = 0;
};
