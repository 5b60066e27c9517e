#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A "loading" caption whose trailing dots count 1, 2, 3 and round again while it shows.
class LoaingText : public engine::Component {
public:
    static constexpr int kCaptionText = 375;
    static constexpr float kFirstRefresh = 1.0f;
    static constexpr float kRefreshEvery = 0.5f;

    engine::Ref<engine::Text> text;
    int index = 1;

    void RefreshContent();

protected:
    void Awake() override;
    void Start() override;
};
