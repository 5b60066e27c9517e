#pragma once
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "engine/io/WriteProbe.h"

namespace qvtest {

// A disk that fills up while this lives: after `filesLeft` more files have been written whole,
// no file of this process may grow, also for root, so every later record file write fails the
// way a full disk makes it fail. One at a time.
class FullDisk {
public:
    explicit FullDisk(int filesLeft = 0) {
        ::getrlimit(RLIMIT_FSIZE, &s_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        s_filesLeft = filesLeft;
        if (filesLeft <= 0) Fill();
        else engine::WriteProbe::SetHook(&CountFile);
    }
    ~FullDisk() {
        engine::WriteProbe::SetHook(nullptr);
        ::setrlimit(RLIMIT_FSIZE, &s_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static void Fill() {
        rlimit none = s_old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // The writer thread's files count too: the limit is the whole process's.
    static void CountFile(const char* step) {
        if (std::strcmp(step, "file replaced") == 0 && --s_filesLeft == 0) Fill();
    }

    static inline rlimit s_old{};
    static inline int s_filesLeft = 0;
    void (*m_oldSignal)(int) = nullptr;
};

} // namespace qvtest
