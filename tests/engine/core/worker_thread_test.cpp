#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/sched/WorkerThread.h"

#ifdef QV_WORKER_PTHREAD
#include <sched.h>
#endif

using engine::WorkerThread;
using namespace std::chrono_literals;

namespace {

TEST(WorkerThread, RunsItsBodyAndIsJoinedOrDetachedOnce) {
    int ran = 0;
    WorkerThread first([&ran] { ran = 1; });
    WorkerThread moved(std::move(first));
    EXPECT_FALSE(first.Joinable());
    ASSERT_TRUE(moved.Joinable());
    moved.Join();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(moved.Joinable());
    EXPECT_THROW(moved.Join(), std::system_error);

    std::promise<void> done;
    WorkerThread detached([&done] { done.set_value(); });
    detached.Detach();
    EXPECT_FALSE(detached.Joinable());
    EXPECT_EQ(done.get_future().wait_for(30s), std::future_status::ready);
}

#ifdef QV_WORKER_PTHREAD
// The CPUs a worker may use once running, started from a thread limited to `starterCpus`.
cpu_set_t WorkerCpusFrom(const cpu_set_t& starterCpus) {
    cpu_set_t seen;
    CPU_ZERO(&seen);
    std::thread starter([&] {
        EXPECT_EQ(sched_setaffinity(0, sizeof starterCpus, &starterCpus), 0);
        WorkerThread worker([&seen] { sched_getaffinity(0, sizeof seen, &seen); });
        worker.Join();
    });
    starter.join();
    return seen;
}

TEST(WorkerThread, MayRunOnEveryCpuItsStarterMayAndOnNoOther) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE && cpus.size() < 2; ++c)
        if (CPU_ISSET(c, &allowed)) cpus.push_back(c);
    if (cpus.size() < 2) GTEST_SKIP() << "needs two CPUs";

    // Two CPUs: started on the one the starter is not on, then free to use both.
    // One CPU: nowhere else to start, so it starts there.
    for (const size_t count : {size_t{2}, size_t{1}}) {
        cpu_set_t starterCpus;
        CPU_ZERO(&starterCpus);
        for (size_t i = 0; i < count; ++i) CPU_SET(cpus[i], &starterCpus);
        const cpu_set_t seen = WorkerCpusFrom(starterCpus);
        EXPECT_TRUE(CPU_EQUAL(&seen, &starterCpus)) << count << " CPU(s)";
    }
}
#endif

} // namespace
