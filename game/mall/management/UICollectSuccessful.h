#pragma once
#include "engine/core/Ref.h"
#include "game/app/BigNum.h"
#include "game/app/UIBasePanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// The pop-up that shows a collection of the collect menu, already paid, with its cash coins
// flying to the mall screen's counter. It closes itself after two seconds.
class UICollectSuccessful : public UIBasePanel {
public:
    static constexpr float kCloseSeconds = 2;
    static constexpr int kCollectedText = 91;

    // The amount paid and the cash type it went to, set before each opening.
    static inline BigNum cashToAdd{0.0f};
    static inline int cashType = 0;

    // Set by the template.
    engine::Ref<engine::Text> textCash;
    engine::Ref<engine::GameObject> imageBigContent, startPos;
    engine::Ref<engine::Image> imageCash;

    void OnEnter() override;
    void RefreshContent() override;
    // Closes at once, without the closing animation.
    void CloseNow();
};
