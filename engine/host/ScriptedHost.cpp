/*
 * Records codes and events in call order and answers a scripted code by posting its replies
 * through HostMessages.
 */
#include "engine/host/ScriptedHost.h"

#include "engine/host/HostMessages.h"

namespace engine {

void ScriptedHost::SaveParam(int code) {
    codes.push_back(code);
    auto it = m_script.find(code);
    // A code without a script is still recorded; it just gets no answer.
    if (it == m_script.end()) return;
    for (const Reply& r : it->second) Send(r);
}

void ScriptedHost::SendStatistics(const std::string& event) { statistics.push_back(event); }

void ScriptedHost::Send(const Reply& r) const { HostMessages::SendMessage(r.object, r.method, r.arg); }

} // namespace engine
