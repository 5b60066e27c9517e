/*
 * Checks SoundOutputs::MayExist against a table of imagined machines. Each row pairs a
 * FakeMachine, made of settings and file paths, with the expected answer. Get() turns that data
 * into the lookup functions the code under test asks through, so the result does not depend on the
 * computer running the test. A single loop at the end compares the answers and prints the row's
 * text on a mismatch.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundOutputs.h"

using engine::SoundOutputs;

namespace {

// A machine made of the settings and files a case names; nothing else exists.
struct FakeMachine {
    std::map<std::string, std::string> env;
    std::set<std::string> files;

    // The lookups capture this, so the FakeMachine must outlive the Machine it hands out.
    SoundOutputs::Machine Get() const {
        SoundOutputs::Machine m;
        // An unset name reads as an empty string, the same as a name set to nothing.
        m.env = [this](const char* name) {
            const auto it = env.find(name);
            return it == env.end() ? std::string() : it->second;
        };
        m.exists = [this](const std::string& path) { return files.count(path) != 0; };
        // Paths come back without the folder: "/dev/snd" yields "timer" for "/dev/snd/timer".
        m.names = [this](const std::string& dir) {
            std::vector<std::string> out;
            for (const std::string& f : files)
                if (f.rfind(dir + "/", 0) == 0) out.push_back(f.substr(dir.size() + 1));
            return out;
        };
        return m;
    }
};

struct Case {
    const char* what;
    FakeMachine machine;
    bool mayExist;
};

} // namespace

TEST(SoundOutputsTest, OnlyAMachineWithNothingToPlayOnIsToldNo) {
    // The timer node is there on purpose: a populated /dev/snd alone must not count as an output.
    const FakeMachine bare{{{"HOME", "/home/p"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                           {"/dev/null", "/dev/snd/timer"}};
    auto with = [&](std::map<std::string, std::string> env, std::set<std::string> files) {
        FakeMachine m = bare;
        for (auto& [k, v] : env) m.env[k] = v;
        m.files.insert(files.begin(), files.end());
        return m;
    };
    const Case cases[] = {
        {"no device, server or setting", bare, false},
        {"a sequencer or capture device only", with({}, {"/dev/snd/seq", "/dev/snd/pcmC0D0c", "/dev/snd/controlC0"}),
         true},
        {"an ALSA playback device", with({}, {"/dev/snd/pcmC0D0p"}), true},
        {"a PulseAudio server of the user", with({}, {"/run/user/1000/pulse/native"}), true},
        {"a PipeWire server of the user", with({}, {"/run/user/1000/pipewire-0"}), true},
        {"a system-wide PulseAudio", with({}, {"/run/pulse/native"}), true},
        {"a server elsewhere", with({{"PULSE_SERVER", "tcp:10.0.0.2"}}, {}), true},
        {"a driver chosen for SDL", with({{"SDL_AUDIODRIVER", "dummy"}}, {}), true},
        {"an empty setting counts for nothing", with({{"PULSE_SERVER", ""}}, {}), false},
        {"the user's own ALSA routing", with({}, {"/home/p/.asoundrc"}), true},
        {"the machine's ALSA routing", with({}, {"/etc/asound.conf"}), true},
        {"OSS", with({}, {"/dev/dsp"}), true},
        {"a running JACK", with({}, {"/dev/shm/jack_default_0_0"}), true},
        {"a sound server socket with no runtime folder set",
         [&] {
             // with() can only add or overwrite settings, so the runtime folder is erased from the
             // copy afterwards.
             FakeMachine m = with({}, {"/run/user/1000/pulse/native"});
             m.env.erase("XDG_RUNTIME_DIR");
             return m;
         }(),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundOutputs::MayExist(c.machine.Get()), c.mayExist) << c.what;
}
