#include "platform/app/FrameLoop.h"

#include <emscripten.h>

namespace Platform {
namespace {

void RunOneFrame(void* arg) {
    auto* task = static_cast<FrameTask*>(arg);
    double start = emscripten_get_now();
    bool more = task->Frame();
    // The page keeps the frame's cost (and hides its loading cover after the first one).
    EM_ASM(
        {
            if (Module.pizzaFrame) Module.pizzaFrame($0);
        },
        emscripten_get_now() - start);
    if (more) return;
    emscripten_cancel_main_loop();
    int code = task->Finish();
    delete task;
    // Ends the program as a return from main would; the page hears of it through Module.onExit.
    emscripten_force_exit(code);
}

}  // namespace

bool HostPacesFrames() {
    return true;
}

int RunFrameLoop(std::unique_ptr<FrameTask> task) {
    // Called on every animation frame, so the browser paces the frames to the display. main() returns
    // at once; the task lives until its last frame.
    emscripten_set_main_loop_arg(&RunOneFrame, task.release(), 0, false);
    return 0;
}

}  // namespace Platform
