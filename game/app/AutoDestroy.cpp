/*
 * Schedules the object's destruction from Start, where the delay is read.
 */
#include "game/app/AutoDestroy.h"

#include "engine/core/GameObject.h"

void AutoDestroy::Start() {
    if (deleyDestroyTime > 0) engine::GameObject::Destroy(gameObject(), deleyDestroyTime);
}
