#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine
class ResearchStars;

// One item view of a research tree: masked until opened, marked when it is the tree's next
// to open or selected, and an arrow while its next level is affordable.
class ResearchItem : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> objMask, objCurrentOpen, objSelect, objUpgradeArrow;
    engine::Ref<ResearchStars> researchStars;
    int type = 0;
    int index = 0;

    bool isCurrentCanOpen = false;
    bool isSelect = false;
    // The level last read.
    int level = 0;

    void RefreshContent();
};
