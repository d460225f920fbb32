/*
 * Runs frames back to back until Frame returns false, then returns Finish's result.
 */
#include "platform/app/FrameLoop.h"

namespace Platform {

bool HostPacesFrames() {
    return false;
}

int RunFrameLoop(std::unique_ptr<FrameTask> task) {
    while (task->Frame()) {
    }
    return task->Finish();
}

}  // namespace Platform
