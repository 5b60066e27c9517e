#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The ladder's entry on the home map: the window's countdown and the button that opens the
// ladder. Outside a running window the countdown's holder, which carries the whole entry, is
// hidden.
class UpToTheSkyItem : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 1;

    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Button> buttonOpen;

    UpToTheSkyItem();

    void RefreshContent();
    void OnButtonOpenTaped();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
