/*
 * Gives each job its own thread; the destructor blocks until all have finished.
 */
#include "platform/core/BackgroundJobs.h"

namespace Platform {

BackgroundJobs::~BackgroundJobs() {
    for (std::thread& thread : threads_) thread.join();
}

void BackgroundJobs::Run(std::function<void()> job) {
    threads_.emplace_back(std::move(job));
}

}  // namespace Platform
