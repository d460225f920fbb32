/*
 * Plays the review flow without a prompt: each step is noted and hands out an open operation,
 * which the next AfterUpdate completes without an error. The caller and the pending list share the
 * operation, so either may let go of it first.
 */
#include "platform/services/ReviewService.h"

#include "platform/scene/Runtime.h"

namespace Platform {

ReviewService& ReviewService::Of(Runtime& world) {
    if (auto* service = world.GetModule<ReviewService>()) return *service;
    return world.AddModule(std::make_unique<DesktopReviewService>());
}

std::shared_ptr<ReviewOperation> DesktopReviewService::Pending(std::string what) {
    recorded_.push_back(std::move(what));
    auto op = std::make_shared<ReviewOperation>();
    pending_.push_back(op);
    return op;
}

std::shared_ptr<ReviewOperation> DesktopReviewService::RequestReviewFlow() {
    return Pending("request");
}

std::shared_ptr<ReviewOperation> DesktopReviewService::LaunchReviewFlow(const ReviewOperation&) {
    return Pending("launch");
}

void DesktopReviewService::AfterUpdate(float) {
    auto done = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pending_.clear();
    for (auto& op : done) op->Complete();
}

}  // namespace Platform
