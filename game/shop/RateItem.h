#pragma once
#include "engine/core/Action.h"
#include "engine/core/Component.h"

// A rate-us button: shown from the first milestone level on, until the player has given
// either answer twice.
class RateItem : public engine::Component {
public:
    static constexpr int kMaxAnswers = 1;

    void RefreshContent();
    void OnButtonRateTaped();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Action<>::Token changeToken = 0;
};
