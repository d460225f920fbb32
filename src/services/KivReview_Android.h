#pragma once

#include "services/IReviewController.h"

namespace Platform {
class ReviewService;
}

namespace Kiv {

// The review prompt of Google Play builds: ask the review service for a flow, launch it, and tell the
// caller whether both steps went through.
class KivReview_Android : public IReviewController {
public:
    KivReview_Android();
    Platform::Routine RequestReview(StatusCallback stat) override;

private:
    Platform::ReviewService* _reviewManager = nullptr;
};

}  // namespace Kiv
