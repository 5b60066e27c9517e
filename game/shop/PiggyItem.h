#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The piggy on the home map: the gems it holds ("Full" with its badge once full), hidden while
// no piggy is available; a tap opens the piggy panel.
class PiggyItem : public engine::Component {
public:
    static constexpr int kFullText = 52;

    engine::Ref<engine::Text> textPiggyText;
    engine::Ref<engine::GameObject> objTip;

    void RefreshContent();
    void OnButtonPiggyTaped();

protected:
    void Start() override;
};
