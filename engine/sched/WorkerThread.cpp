/*
 * Starts a thread on a CPU other than its starter's, then lets it run on the starter's full set
 * again. The constructor packs the body and the CPU set into a heap block, narrows the affinity in
 * the thread attributes and passes the block to Run, which widens the affinity before calling the
 * body. m_running marks the object that still has to join or detach. Outside Linux with glibc the
 * class forwards to std::thread.
 */
#include "engine/sched/WorkerThread.h"

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#ifdef QV_WORKER_PTHREAD
#include <pthread.h>
#include <sched.h>

#include <type_traits>
#endif

namespace engine {

#ifdef QV_WORKER_PTHREAD
static_assert(std::is_same_v<std::thread::native_handle_type, pthread_t>);

namespace {

struct Start {
    std::function<void()> body;
    cpu_set_t starterCpus;
    bool widen = false;
};

void* Run(void* arg) {
    std::unique_ptr<Start> start(static_cast<Start*>(arg));
    // Pid 0 means the calling thread. Without this the worker would stay barred from the CPU its
    // starter was on.
    if (start->widen) sched_setaffinity(0, sizeof start->starterCpus, &start->starterCpus);
    std::function<void()> body = std::move(start->body);
    // Frees the block before the body runs, rather than holding it for the thread's whole life.
    start.reset();
    body();
    return nullptr;
}

} // namespace

WorkerThread::WorkerThread(std::function<void()> body) {
    auto start = std::make_unique<Start>();
    start->body = std::move(body);
    pthread_attr_t attr;
    if (const int err = pthread_attr_init(&attr)) throw std::system_error(err, std::generic_category(), "thread");
    // Without the starter's CPU set, or with one CPU left, it starts wherever the system puts it.
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof start->starterCpus, &start->starterCpus) == 0 &&
        CPU_ISSET(here, &start->starterCpus) && CPU_COUNT(&start->starterCpus) > 1) {
        // With CPUs 0 to 3 allowed and the starter on 2, the thread starts on 0, 1 or 3.
        cpu_set_t elsewhere = start->starterCpus;
        CPU_CLR(here, &elsewhere);
        start->widen = pthread_attr_setaffinity_np(&attr, sizeof elsewhere, &elsewhere) == 0;
    }
    // After a successful create, Run may already have freed the block, so nothing here may read
    // through start again. On failure the unique_ptr still owns and frees it.
    const int err = pthread_create(&m_handle, &attr, Run, start.get());
    pthread_attr_destroy(&attr);
    if (err) throw std::system_error(err, std::generic_category(), "thread");
    start.release(); // the thread owns it now
    m_running = true;
}

WorkerThread::WorkerThread(WorkerThread&& other) noexcept
    : m_handle(other.m_handle), m_running(std::exchange(other.m_running, false)) {}

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
    if (m_running) std::terminate();
    m_handle = other.m_handle;
    m_running = std::exchange(other.m_running, false);
    return *this;
}

WorkerThread::~WorkerThread() {
    if (m_running) std::terminate();
}

bool WorkerThread::Joinable() const { return m_running; }

void WorkerThread::Join() {
    if (!m_running) throw std::system_error(std::make_error_code(std::errc::invalid_argument), "join");
    if (const int err = pthread_join(m_handle, nullptr)) throw std::system_error(err, std::generic_category(), "join");
    // Cleared only after a successful join, so a failed one leaves the thread joinable.
    m_running = false;
}

void WorkerThread::Detach() {
    if (!m_running) throw std::system_error(std::make_error_code(std::errc::invalid_argument), "detach");
    pthread_detach(m_handle);
    m_running = false;
}

#else

WorkerThread::WorkerThread(std::function<void()> body) : m_thread(std::move(body)) {}
WorkerThread::WorkerThread(WorkerThread&& other) noexcept = default;
WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept = default;
WorkerThread::~WorkerThread() = default;
bool WorkerThread::Joinable() const { return m_thread.joinable(); }
void WorkerThread::Join() { m_thread.join(); }
void WorkerThread::Detach() { m_thread.detach(); }

#endif

} // namespace engine
