/*
 * Ties a controller's enabled state to its place in the shared LayoutSystem's list.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutController::OnEnable() { LayoutSystem::Get().Register(this); }
void LayoutController::OnDisable() { LayoutSystem::Get().Unregister(this); }

} // namespace engine
