/*
 * Keeps one shared list of held objects, which Press and Release edit, dropping dead references as
 * they go.
 */
#include "engine/ui/PressVisual.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Ref<GameObject>>& Pressed() {
    static std::vector<Ref<GameObject>> list;
    return list;
}
void Prune() {
    std::erase_if(Pressed(), [](const Ref<GameObject>& r) { return !r; });
}
} // namespace

void PressVisual::Press(GameObject* obj) {
    // An object is listed at most once, so a single Release undoes repeated presses.
    if (!obj || IsPressed(obj)) return;
    Prune();
    Pressed().push_back(obj->ref());
}

void PressVisual::Release(GameObject* obj) {
    std::erase_if(Pressed(), [obj](const Ref<GameObject>& r) { return !r || r.Get() == obj; });
}

bool PressVisual::IsPressed(const GameObject* obj) {
    const auto& list = Pressed();
    return std::any_of(list.begin(), list.end(), [obj](const Ref<GameObject>& r) { return r.Get() == obj; });
}

// An object destroyed while held still counts here until the next Press, Release or Reset drops
// its entry.
bool PressVisual::Any() { return !Pressed().empty(); }

void PressVisual::Reset() { Pressed().clear(); }

} // namespace engine
