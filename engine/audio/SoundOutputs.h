#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Whether a machine could have anywhere to send sound, judged from files and
// settings alone. Asking the sound system itself loads and starts it (a sound
// server client, the ALSA configuration tree): about a megabyte of a process
// that has no device to play on, such as a server or a virtual display.
// Anything that might lead to a device counts: a chosen SDL driver, a sound
// server's socket or address, an ALSA playback device or configuration of
// its own, OSS, JACK. Only where none of those exist is the answer no.
class SoundOutputs {
public:
    // What the judgement reads, so a test can stand in for the machine.
    struct Machine {
        std::function<std::string(const char* name)> env;                      // "" when unset
        std::function<bool(const std::string& path)> exists;                   // any kind of file
        std::function<std::vector<std::string>(const std::string& dir)> names; // entries of a folder
    };

    // On this machine; always true off Linux, where the check is not known to hold.
    static bool MayExist();
    static bool MayExist(const Machine& machine);
    static Machine ThisMachine();
};

} // namespace engine
