#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows or hides a template object that may be missing from a template.
class ViewShow {
public:
    static void Set(const engine::Ref<engine::GameObject>& obj, bool on) {
        if (auto* o = obj.Get()) o->SetActive(on);
    }
};
