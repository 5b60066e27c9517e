#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The first-run story: its pages one after the other, a tap on the button turning to the next;
// after the last, the curtain takes the player to the loader.
class StoryPages : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> lastButton;

    int page() const { return m_page; }
    void OnButtonNextTaped();

protected:
    void Start() override;

private:
    void Show(int page);
    int m_page = 0;
};
