/*
 * Exercises the shared MainThreadQueue: waiting for work, posting from another thread and
 * draining. Waiting only reports that work is there; Drain() runs it and empties the queue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"

using engine::MainThreadQueue;
using namespace std::chrono_literals;

namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
    // The queue is a single shared instance, so it is cleared on both sides of a test to keep
    // leftover work from reaching the next one.
    void SetUp() override { MainThreadQueue::Get().Clear(); }
    void TearDown() override { MainThreadQueue::Get().Clear(); }
    MainThreadQueue& q = MainThreadQueue::Get();
};

TEST_F(MainThreadQueueTest, AWaiterWakesForWorkFromAnotherThreadAndOnlyThen) {
    EXPECT_FALSE(q.WaitForWork(1ms)) << "nothing was posted";

    std::thread poster([this] { q.Post([] {}); });
    // Far longer than the post takes: returning true means it woke for the work, not the time.
    EXPECT_TRUE(q.WaitForWork(30s));
    poster.join();
    EXPECT_TRUE(q.WaitForWork(0ms)) << "work already waiting is seen at once";

    q.Drain();
    EXPECT_EQ(q.Pending(), 0u);
    EXPECT_FALSE(q.WaitForWork(0ms));
}

TEST_F(MainThreadQueueTest, WorkPostedWhileDrainingRunsAtTheNextDrain) {
    std::vector<int> ran;
    q.Post([&] {
        ran.push_back(1);
        // Queued for a later drain, so a job that keeps reposting itself cannot hold one Drain()
        // forever.
        q.Post([&] { ran.push_back(2); });
    });
    q.Drain();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(q.WaitForWork(0ms));
    q.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
