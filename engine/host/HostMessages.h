#pragma once
#include <string>

namespace engine {

// Host-to-game messages. They may be posted from any thread and are always
// delivered on the main thread at the start of a frame, to the registered
// method of the active object with that name. A message to an object that no
// longer exists is dropped with a log line.
class HostMessages {
public:
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& arg);
    // Delivers at once (main thread only); false when nobody took it.
    static bool Deliver(const std::string& objectName, const std::string& method, const std::string& arg);
};

} // namespace engine
