#pragma once
#include <array>

#include "engine/core/Component.h"

// The tower's roof, by the current cash type.
class TopCtrl : public engine::Component {
public:
    static constexpr std::array<const char*, 3> sprites = {"Images/game/img_room_top", "Images/game/img_room_top_ice",
                                                           "Images/game/img_room_top_fire"};

protected:
    void Start() override;
};
