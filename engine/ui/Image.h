#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn by name into the object's rect, tinted by the colour.
// Sprite names are the painter's ("panel", "button_primary", "card_h_12",
// "icon_coin", see engine/render/SpriteRegistry.h); an empty name draws a
// plain rectangle in the colour.
//
// A simple image paints its sprite at the size it shows at. A sliced one
// paints it once at its native size and stretches it by its borders (nine
// slices: corners at their own size, edges along one axis, the middle both
// ways), so resizing a panel, or tweening its size, never paints it again.
// A sprite without borders stretches whole.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal 0 left / 1 right; vertical 0 bottom / 1 top;
    // radial 0 bottom / 1 right / 2 top / 3 left.
    enum FillOrigin { kOriginLeft = 0, kOriginRight = 1, kOriginBottom = 0, kOriginTop = 1 };
    enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

    Kind kind() const override { return Kind::Image; }

    const std::string& sprite() const { return m_sprite; }
    void SetSprite(std::string name) { m_sprite = std::move(name); }

    Type type() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod fillMethod() const { return m_fillMethod; }
    // Choosing a fill method makes the image a filled one.
    void SetFillMethod(FillMethod m) {
        m_fillMethod = m;
        m_type = Type::Filled;
    }
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool on) { m_fillClockwise = on; }
    // 0 to 1 (clamped); used when the type is Filled.
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    // The part of the image that shows: 1 for a simple image.
    float visibleFill() const { return m_type == Type::Filled ? m_fillAmount : 1.0f; }

    // Keeps the sprite's own aspect inside the rect (centred).
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }

private:
    std::string m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
};

} // namespace engine
