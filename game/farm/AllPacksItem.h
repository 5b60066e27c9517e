#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The home map's countdown button to the packs panel, shown while some pack's offer runs and
// counting down the one that ends first.
class AllPacksItem : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 1;
    static constexpr int kHurrySeconds = 300;

    // Set by the template; this component stays on a holder that is always active.
    engine::Ref<engine::GameObject> objButton;
    engine::Ref<engine::Text> textLeftTime;

    void RefreshContent();
    void OnButtonTaped();

protected:
    void Start() override;
};
