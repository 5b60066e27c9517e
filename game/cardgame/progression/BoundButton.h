#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/app/PanelTemplate.h"

// A template button in the game's look whose tap calls `fn` on its owner while that lives.
class BoundButton {
public:
    template <class T, class F>
    static engine::Button* Make(T& owner, engine::GameObject* parent, const std::string& sprite,
                                const std::string& label, engine::Vec2 pos, engine::Vec2 size, F fn) {
        engine::Ref<T> ref(&owner);
        return PanelTemplate::Button(parent, sprite, label, pos, size, [ref, fn] {
            if (T* p = ref.Get()) fn(*p);
        });
    }
};
