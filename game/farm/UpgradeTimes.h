#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The button that cycles the farm's upgrade step mode and shows it.
class UpgradeTimes : public engine::Component {
public:
    static constexpr int kMaxTextId = 189;

    engine::Ref<engine::Text> textSteps;

    void RefreshContent();
    void OnButtonTaped();

protected:
    void Awake() override;
};
