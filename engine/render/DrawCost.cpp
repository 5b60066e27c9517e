/*
 * Decides from flags, colour, clip and content whether an item can show, without measuring it.
 */
#include "engine/render/DrawCost.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

bool DrawCost::Shows(const UIDrawItem& item) {
    if (!item.visible) return false;
    const Graphic& g = *item.graphic;
    if (g.color().a * item.tint.a <= 0) return false;
    const Vec2 size = g.transform().size();
    if (item.clipped && (item.clip.w <= 0 || item.clip.h <= 0)) return false;
    if (g.kind() == Graphic::Kind::Image) {
        const auto& img = static_cast<const Image&>(g);
        return size.x > 0 && size.y > 0 && img.visibleFill() > 0;
    }
    // Whatever is not an image is taken to be a Text. Its size is not tested, so a text in a box
    // of zero size still shows.
    return !static_cast<const Text&>(g).parsed().plain.empty();
}

} // namespace engine
