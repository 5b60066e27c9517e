#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The set of booster pictures a booster button draws its icon from.
class BooterItemImages : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objItems;
};
