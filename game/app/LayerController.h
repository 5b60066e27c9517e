#pragma once
#include <string>

#include "engine/core/Component.h"

// Draws everything below its object on one sorting layer and order: every canvas there sorts
// on its own with them.
class LayerController : public engine::Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    void Start() override;
};
