#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A scene component's single instance: the first one created registers
// itself; a destroyed instance reads as none until another registers.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() { return m_instance.Get(); }

protected:
    void Awake() override {
        if (!m_instance) m_instance = engine::Ref<T>(static_cast<T*>(this));
    }

private:
    static inline engine::Ref<T> m_instance;
};
