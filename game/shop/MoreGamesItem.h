#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The more-games button on the home map: hidden until the list of other games has loaded,
// then it carries the number of untapped games on its badge (the text's parent) and opens the
// more-games panel.
class MoreGamesItem : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;

    void RefreshContent();
    void OnButtonMoreGamesTaped();

protected:
    void Awake() override;
};
