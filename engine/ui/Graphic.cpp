#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

Rect Graphic::LocalRect() const {
    const Transform& t = transform();
    const Vec2 s = t.size(), p = t.pivot();
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

void Graphic::Awake() { UIEventSystem::Install(); }

} // namespace engine
