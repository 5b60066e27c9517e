/*
 * Reads a graphic's rect from its transform and installs the UI event system on waking.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

Rect Graphic::LocalRect() const { return transform().LocalRect(); }

void Graphic::Awake() { UIEventSystem::Install(); }

} // namespace engine
