#pragma once
#include "engine/render/PixelCanvas.h"

namespace engine {
class SpriteRegistry;
}

// The reward wheels, 64-unit design square. A face holds eight sectors of 45 degrees, sector k
// centred 45k degrees clockwise of the top, so turning the face by 45k degrees brings it under
// the pointer; the prizes are laid over it as icons that turn with it:
//   wheel_face_booster, wheel_face_moves, wheel_face_lucky   the three faces, each its own pair
//                                                            of sector colours, with a gold rim
//   wheel_pointer                                            the gold pointer over the top
//   wheel_hub                                                the hub at the face's centre
class WheelPainter {
public:
    static void Register(engine::SpriteRegistry& registry);

    static void Face(engine::PixelCanvas& c, engine::Color even, engine::Color odd);
    static void Pointer(engine::PixelCanvas& c);
    static void Hub(engine::PixelCanvas& c);
};
