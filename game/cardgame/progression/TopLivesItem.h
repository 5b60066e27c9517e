#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The top bar's lives: the count and the time to the next life, or the unlimited time left,
// refreshed every second; a tap opens the lives panel.
class TopLivesItem : public engine::Component {
public:
    static constexpr int kTextFull = 52;

    engine::Ref<engine::Text> textLivesCount;
    engine::Ref<engine::GameObject> textUnlimited;
    engine::Ref<engine::Text> textCountDown;

    void RefreshContent();
    void OnButtonLivesTaped();

protected:
    void Awake() override;
};
