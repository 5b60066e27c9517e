#pragma once
#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class GameObject;

// An on/off switch. A tap flips it; in a group, turning one on turns the
// others off, and the last one on stays on unless the group allows none.
class Toggle : public Selectable {
public:
    Action<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    // Shown while on (a checkmark, a highlight).
    void SetGraphic(GameObject* obj);
    GameObject* graphic() const { return m_graphic.Get(); }

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);
    void ShowGraphic();
    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<GameObject> m_graphic;
};

} // namespace engine
