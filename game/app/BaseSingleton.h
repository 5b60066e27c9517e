#pragma once
#include <memory>

#include "game/app/SingletonRegistry.h"

// A plain class's single instance, created on first access and never none.
template <class T>
class BaseSingleton {
public:
    static T& Instance() {
        if (!m_instance) {
            static const bool registered = (SingletonRegistry::Add([] { m_instance.reset(); }), true);
            (void)registered;
            m_instance = std::make_unique<T>();
        }
        return *m_instance;
    }
    static bool HasInstance() { return m_instance != nullptr; }

protected:
    BaseSingleton() = default;

private:
    static inline std::unique_ptr<T> m_instance;
};
