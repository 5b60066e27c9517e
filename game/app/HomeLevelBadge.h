#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The number of the next level on the home map's first stop, read each time the map shows.
class HomeLevelBadge : public engine::Component {
public:
    engine::Ref<engine::Text> label;

protected:
    void OnEnable() override;
};
