#pragma once

#include <memory>

namespace Platform {

// One run of the program, as the frames it is made of.
class FrameTask {
public:
    virtual ~FrameTask() = default;
    // Runs one frame: input, update, drawing. False once the run is over (nothing more is drawn).
    virtual bool Frame() = 0;
    // Ends the run after its last frame and gives the program's exit code.
    virtual int Finish() = 0;
};

// Calls the task's Frame() once per frame until it answers false, then Finish(). On the desktop the
// loop is the program's own, and this returns Finish()'s code. In a browser the browser owns the loop
// (one call per animation frame): this returns 0 at once and the page ends with Finish()'s code later.
int RunFrameLoop(std::unique_ptr<FrameTask> task);

// Whether the frame loop's host paces the frames to the display (a browser calls the frame function once
// per refresh and stops calling it for a hidden page). When it does not, a window's frames pace
// themselves (FramePacer) and a hidden window waits.
bool HostPacesFrames();

}  // namespace Platform
