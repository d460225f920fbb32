/*
 * Picks the review controller once, at start, and runs each request to it as a routine on the
 * current world.
 */
#include "services/KivReviewSystem.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "services/KivReview_Android.h"

namespace Kiv {

void KivReviewSystem::InitSystem() {
    _platformChecker = std::make_unique<KivPlatformChecker>();
}

void KivReviewSystem::StartSystem(Zorvel::Core::ZEngine&) {
    if (!_platformChecker) _platformChecker = std::make_unique<KivPlatformChecker>();
    if (_platformChecker->IsGoogle()) _reviewController = std::make_unique<KivReview_Android>();
}

void KivReviewSystem::Show(IReviewController::StatusCallback stat) {
    Platform::Runtime* world = WorldOrCurrent();
    if (!_reviewController || !world) {
        // The answer comes before Show returns, whereas a started routine may answer frames later,
        // so callers must cope with both.
        if (stat) stat(ReviewStatus{false});
        return;
    }
    _routines.Start(*world, _reviewController->RequestReview(std::move(stat)));
}

}  // namespace Kiv
