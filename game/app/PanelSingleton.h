/*
 * Each Awake replaces the stored reference, so a subclass that overrides Awake must call this one
 * to be found.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/app/UIBasePanel.h"

// A panel class's latest created panel.
template <class T>
class PanelSingleton : public UIBasePanel {
public:
    static T* Instance() { return m_instance.Get(); }

protected:
    void Awake() override { m_instance = engine::Ref<T>(static_cast<T*>(this)); }

private:
    static inline engine::Ref<T> m_instance;
};
