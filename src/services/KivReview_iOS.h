#pragma once

#include "services/IReviewController.h"

namespace Kiv {

// iOS asks for no review prompt: the routine waits one frame and ends without calling back.
class KivReview_iOS : public IReviewController {
public:
    Platform::Routine RequestReview(StatusCallback stat) override;
};

}  // namespace Kiv
