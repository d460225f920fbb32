#include "platform/core/BackgroundJobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// On the desktop each job runs beside the caller, and the owner's end waits for every job, so a job may
// use what outlives its owner but never finds it gone half way.
TEST(BackgroundJobs, JobsRunBesideTheCallerAndTheOwnersEndWaitsForThem) {
    std::atomic<int> finished = 0;
    std::atomic<bool> release = false;
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere = true;
    {
        Platform::BackgroundJobs jobs;
        for (int i = 0; i < 3; ++i)
            jobs.Run([&] {
                if (std::this_thread::get_id() == caller) elsewhere = false;
                while (!release) std::this_thread::yield();
                ++finished;
            });
        EXPECT_EQ(finished, 0);  // Run did not wait for the jobs
        release = true;
    }
    EXPECT_EQ(finished, 3);
    EXPECT_TRUE(elsewhere);
}

}  // namespace
