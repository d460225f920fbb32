/*
 * Runs a job at once on the calling thread; an empty one is skipped.
 */
#include "platform/core/BackgroundJobs.h"

namespace Platform {

BackgroundJobs::~BackgroundJobs() = default;

void BackgroundJobs::Run(std::function<void()> job) {
    if (job) job();
}

}  // namespace Platform
