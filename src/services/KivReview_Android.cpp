/*
 * Carries out a review request in two steps, polling each once a frame until it is done, and
 * reports a single result for both.
 */
#include "services/KivReview_Android.h"

#include "platform/scene/Runtime.h"
#include "platform/services/ReviewService.h"

namespace Kiv {

KivReview_Android::KivReview_Android() {
    // Looked up only here: if no world is current at construction, each later request reports
    // failure.
    if (Platform::Runtime* world = Platform::Runtime::Current())
        _reviewManager = &Platform::ReviewService::Of(*world);
}

Platform::Routine KivReview_Android::RequestReview(StatusCallback stat) {
    ReviewStatus rs{true};
    if (!_reviewManager) {
        rs.Success = false;
    } else {
        auto request = _reviewManager->RequestReviewFlow();
        while (!request->IsDone()) co_await Platform::NextFrame{};
        if (request->HasError()) {
            rs.Success = false;
        } else {
            auto launch = _reviewManager->LaunchReviewFlow(*request);
            while (!launch->IsDone()) co_await Platform::NextFrame{};
            if (launch->HasError()) rs.Success = false;
        }
    }
    if (stat) stat(rs);
}

}  // namespace Kiv
