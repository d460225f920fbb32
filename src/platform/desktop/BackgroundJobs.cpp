#include "platform/core/BackgroundJobs.h"

namespace Platform {

BackgroundJobs::~BackgroundJobs() = default;  // each jthread joins its job

void BackgroundJobs::Run(std::function<void()> job) {
    threads_.emplace_back(std::move(job));
}

}  // namespace Platform
