/*
 * Splits a host message into two steps: sending only queues a closure, and the closure later finds
 * the object by name and hands it the method and argument.
 */
#include "engine/host/HostMessages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

void HostMessages::SendMessage(const std::string& objectName, const std::string& method, const std::string& arg) {
    // The strings are captured by value because the caller's references may be gone when the
    // closure runs. The lookup happens then too, so the target need not exist yet at sending.
    MainThreadQueue::Get().Post([objectName, method, arg] { Deliver(objectName, method, arg); });
}

bool HostMessages::Deliver(const std::string& objectName, const std::string& method, const std::string& arg) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Log::Warning("host message " + method + " dropped: no object '" + objectName + "'");
        return false;
    }
    if (!target->SendMessage(method, arg)) {
        Log::Warning("host message " + method + " dropped: '" + objectName + "' has no such method");
        return false;
    }
    return true;
}

} // namespace engine
