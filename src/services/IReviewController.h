#pragma once

#include <functional>

#include "platform/services/Routine.h"
#include "services/ReviewStatus.h"

namespace Kiv {

// Asks one platform's review service for the in-app review prompt.
class IReviewController {
public:
    using StatusCallback = std::function<void(ReviewStatus)>;

    virtual ~IReviewController() = default;
    // A routine; `stat`, when given, hears how the request went.
    virtual Platform::Routine RequestReview(StatusCallback stat) = 0;
};

}  // namespace Kiv
