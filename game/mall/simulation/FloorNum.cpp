/*
 * Writes a floor's number and places it 314 per floor above the bottom one, so number 3 sits 628
 * higher.
 */
#include "game/mall/simulation/FloorNum.h"

#include "engine/ui/Text.h"

void FloorNum::Start() {
    if (engine::GameObject* ref = bottom.Get()) {
        const engine::Vec3 p = ref->transform().localPosition();
        transform().SetLocalPosition({p.x, p.y + static_cast<float>(number - 1) * 314.0f, p.z});
    }
    if (engine::Text* t = label.Get()) t->SetText(std::to_string(number));
}
