#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Where flying gems land. The latest enabled one is the shared instance, so the fly-in can
// run on an object that outlives the panel that starts it.
class GemEndPos : public engine::Component {
public:
    engine::Ref<engine::GameObject> posStart;

    static GemEndPos* Instance() { return m_instance.Get(); }

protected:
    void OnEnable() override { m_instance = engine::Ref<GemEndPos>(this); }

private:
    static inline engine::Ref<GemEndPos> m_instance;
};
