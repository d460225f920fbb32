#pragma once

namespace Kiv {

// How a review request went.
struct ReviewStatus {
    // The request went through without an error.
    bool Success = false;
};

}  // namespace Kiv
