#include "platform/app/KeptPicture.h"

#include <EGL/egl.h>
#include <SDL.h>

namespace Platform {

// The EGL functions come through SDL, which has loaded EGL for its context; where the context does not
// come through EGL they are missing, or there is no current EGL display.
bool KeepPictureAcrossSwaps() {
    auto getDisplay =
        reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
    auto getSurface =
        reinterpret_cast<PFNEGLGETCURRENTSURFACEPROC>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
    auto setAttribute = reinterpret_cast<PFNEGLSURFACEATTRIBPROC>(SDL_GL_GetProcAddress("eglSurfaceAttrib"));
    auto query = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(SDL_GL_GetProcAddress("eglQuerySurface"));
    if (!getDisplay || !getSurface || !setAttribute || !query) return false;
    EGLDisplay display = getDisplay();
    EGLSurface surface = getSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    // A surface whose configuration cannot keep its picture refuses the attribute.
    if (!setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) return false;
    EGLint behaviour = 0;
    return query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace Platform
