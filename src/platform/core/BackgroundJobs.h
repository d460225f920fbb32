#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace Platform {

// Work that may take a while (touching the file system at start), kept off the frame loop where the
// system has threads: each job runs on a thread of its own, joined when the owner goes. The browser
// build has no threads, so there a job runs at once, inside Run().
class BackgroundJobs {
public:
    BackgroundJobs() = default;
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    void Run(std::function<void()> job);

private:
    std::vector<std::thread> threads_;
};

}  // namespace Platform
