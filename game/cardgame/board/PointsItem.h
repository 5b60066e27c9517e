/*
 * A component that shows the level's points, drawn once at Start and again on RefreshContent.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The counter of the level's points.
class PointsItem : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void RefreshContent();

protected:
    void Awake() override;
    // Shows the starting value without waiting for a first change.
    void Start() override { RefreshContent(); }
};
