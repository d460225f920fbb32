#pragma once

namespace Platform {

// Asks the window surface of the current OpenGL context to keep its picture after each swap (rather
// than leave the next frame's buffer undefined), so that a frame can draw only what changed since the
// last; true when the surface will. False where it cannot be asked (a browser's canvas, a context that
// does not come through EGL) or says no: then every frame is drawn whole.
bool KeepPictureAcrossSwaps();

}  // namespace Platform
