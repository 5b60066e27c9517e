#pragma once
#include <functional>
#include <thread>

// Any C library header defines __GLIBC__ where it is glibc; <thread> includes one.
#if defined(__linux__) && defined(__GLIBC__)
#define QV_WORKER_PTHREAD 1
#endif

namespace engine {

// A thread like std::thread, started on another CPU than the one its
// starter runs on. Some schedulers (the virtual machine the benchmarks run
// on, for one) place a new thread on its parent's CPU, where it takes over at
// once: the parent, often the main thread with the window still to open,
// then waits milliseconds for its own worker until the load balancer moves
// one of them. Once running, the worker may run anywhere its starter could.
class WorkerThread {
public:
    WorkerThread() = default;
    // Throws std::system_error when no thread can be started, as std::thread does.
    explicit WorkerThread(std::function<void()> body);
    WorkerThread(WorkerThread&& other) noexcept;
    WorkerThread& operator=(WorkerThread&& other) noexcept; // a joinable thread here is a fault, as for std::thread
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread(); // joinable here is a fault, as for std::thread

    bool Joinable() const;
    void Join();
    void Detach();

private:
#ifdef QV_WORKER_PTHREAD
    std::thread::native_handle_type m_handle{}; // a pthread_t
    bool m_running = false;
#else
    std::thread m_thread;
#endif
};

} // namespace engine
