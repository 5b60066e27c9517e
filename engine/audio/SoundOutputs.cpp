/*
 * Judges from environment variables, sockets and device files whether sound could be played.
 * MayExist tries settings, then servers, then devices, and ends at the first hit. The checks read
 * only through the functions of a Machine, which ThisMachine fills with the real environment and
 * file system.
 */
#include "engine/audio/SoundOutputs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// rfind from position 0 can match only at the very start, so "pcmC0D0p" passes for "pcmC" without
// a search through the rest.
bool AnyStartsWith(const std::vector<std::string>& names, const char* prefix) {
    for (const std::string& n : names)
        if (n.rfind(prefix, 0) == 0) return true;
    return false;
}

// Settings that point the sound libraries somewhere we cannot see from here.
bool Configured(const SoundOutputs::Machine& m) {
    for (const char* name : {"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE", "ALSA_CONFIG_PATH",
                             "JACK_DEFAULT_SERVER", "AUDIODEVICE"})
        if (!m.env(name).empty()) return true;
    return false;
}

bool ServerRunning(const SoundOutputs::Machine& m) {
    std::vector<std::string> sockets = {"/run/pulse/native", "/var/run/pulse/native"};
    // An unset variable arrives as "" and is skipped; otherwise the path tried would be
    // "/pulse/native" at the root. With "/run/user/1000" it is "/run/user/1000/pulse/native".
    if (const std::string runtime = m.env("XDG_RUNTIME_DIR"); !runtime.empty()) {
        sockets.push_back(runtime + "/pulse/native");
        sockets.push_back(runtime + "/pipewire-0");
    }
    if (const std::string pulse = m.env("PULSE_RUNTIME_PATH"); !pulse.empty()) sockets.push_back(pulse + "/native");
    for (const std::string& s : sockets)
        if (m.exists(s)) return true;
    return AnyStartsWith(m.names("/dev/shm"), "jack");
}

bool DeviceOrRouting(const SoundOutputs::Machine& m) {
    // ALSA names playback devices pcmC<card>D<device>p; a configuration of
    // the machine's or the user's own may route to a plugin or the network.
    if (AnyStartsWith(m.names("/dev/snd"), "pcmC")) return true;
    if (m.exists("/dev/dsp") || m.exists("/etc/asound.conf")) return true;
    const std::string home = m.env("HOME");
    return !home.empty() && m.exists(home + "/.asoundrc");
}

} // namespace

bool SoundOutputs::MayExist(const Machine& m) { return Configured(m) || ServerRunning(m) || DeviceOrRouting(m); }

bool SoundOutputs::MayExist() {
#if defined(__linux__)
    return MayExist(ThisMachine());
#else
    return true;
#endif
}

SoundOutputs::Machine SoundOutputs::ThisMachine() {
    Machine m;
    m.env = [](const char* name) {
        // getenv gives null for an unset name, which a std::string must not be built from.
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    m.exists = [](const std::string& path) {
        std::error_code ec;
        // symlink_status does not follow links, so a link counts even if its target is gone.
        return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    };
    m.names = [](const std::string& dir) {
        std::vector<std::string> out;
        std::error_code ec;
        // A folder that cannot be opened gives an empty list; an error midway ends the walk and
        // keeps the names found so far.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            out.push_back(it->path().filename().string());
        return out;
    };
    return m;
}

} // namespace engine
