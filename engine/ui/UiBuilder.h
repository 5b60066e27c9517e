#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"

namespace engine {

// The building blocks screens are made of, in the game's look: boxes placed
// by position or by anchors, sprites, labels in a palette colour.
class UiBuilder {
public:
    static GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size);
    // A box pinned to a point of its parent (anchor and pivot both there),
    // `offset` away from it: {1, 1} with {-24, -24} is 24 in from the upper-right corner.
    static GameObject* Pinned(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size);
    // A box stretched over its parent, `inset` in from every edge.
    static GameObject* Stretched(const std::string& name, GameObject* parent, float inset = 0);
    // An image of a procedural sprite; the object is named after the sprite unless told otherwise.
    static Image* Sprite(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size,
                         const std::string& name = {});
    // The same, drawn in nine slices: resizing it never paints it again.
    static Image* Sliced(const std::string& sprite, GameObject* parent, Vec2 pos, Vec2 size,
                         const std::string& name = {});
    static Text* Label(GameObject* parent, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                       PaletteRole colour);
    // Titles, buttons and HUD numbers: bold with a dark outline.
    static Text* Outlined(Text* t);
};

} // namespace engine
