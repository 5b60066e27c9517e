/*
 * Puts the shared chest sprite on an image and colours it from a table indexed by kind, so the
 * table has to stay in ChestType order; a null image is ignored.
 */
#include "game/mall/management/ChestPicture.h"

#include <array>

#include "engine/ui/Image.h"

namespace {
constexpr std::array<engine::Color, kChestTypeCount> kTints = {
    engine::Color{0.9f, 0.8f, 0.6f, 1}, engine::Color{1, 1, 1, 1}, engine::Color{0.45f, 0.7f, 1, 1},
    engine::Color{0.8f, 0.45f, 1, 1}, engine::Color{1, 0.75f, 0.15f, 1}};
} // namespace

void ChestPicture::Apply(engine::Image* image, ChestType type) {
    if (!image) return;
    image->SetSprite("icon_chest");
    image->SetColor(kTints[static_cast<size_t>(type)]);
}
