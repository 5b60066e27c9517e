#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The road and the ground floor under the tower, by the mall number cash type x 5 + building.
class GroundFloor : public engine::Component {
public:
    engine::Ref<engine::Image> road;
    engine::Ref<engine::Image> ground;

    static std::string RoadSprite(int mall) { return "mall_road_" + std::to_string(mall); }
    static std::string GroundSprite(int mall) { return "mall_ground_" + std::to_string(mall); }

protected:
    void Start() override;
};
