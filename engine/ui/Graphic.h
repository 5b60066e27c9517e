#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Something the renderer draws in the object's rect: an Image or a Text.
class Graphic : public UIBehaviour {
public:
    enum class Kind { Image, Text };

    Role uiRole() const override { return Role::Graphic; }
    virtual Kind kind() const = 0;

    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }

    // Whether taps stop at this graphic (and go to its handlers). Alpha does
    // not matter: an invisible full-screen image still blocks what is below.
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }

    // The rect in the object's local space: [-pivot * size, (1 - pivot) * size].
    Rect LocalRect() const;
    bool ContainsLocal(Vec2 local) const { return LocalRect().Contains(local); }

protected:
    void Awake() override;

private:
    Color m_color = Color::White();
    bool m_raycastTarget = true;
};

} // namespace engine
