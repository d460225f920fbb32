/*
 * Implements the request as a coroutine; its one co_await makes it one.
 */
#include "services/KivReview_iOS.h"

namespace Kiv {

Platform::Routine KivReview_iOS::RequestReview(StatusCallback) {
    co_await Platform::NextFrame{};
}

}  // namespace Kiv
