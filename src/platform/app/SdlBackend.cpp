#include "platform/app/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/app/FreedMemory.h"
#include "platform/app/KeptPicture.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Runtime.h"

namespace Platform {
namespace {

// SDL's offscreen driver makes EGL pbuffer surfaces; Mesa then needs a display that does not depend on a
// window system, which the surfaceless platform gives.
void PrepareOffscreenEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("EGL_PLATFORM", "surfaceless", 0);
}

// In a browser the canvas is the window; the browser paces its frames and sets its pixel density.
bool InBrowser() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "emscripten") == 0;
}

// Without a display SDL falls back to drivers that show nothing; a window there would be invisible.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

float DisplayDpi(SDL_Window* window, int drawableWidth) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    float density =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.f;
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        // A browser's answer counts the canvas's own pixels already (96 a CSS inch times the ratio).
        return InBrowser() ? dpi : dpi * density;
    return 96.f * density;
}

}  // namespace

SdlBackend::SdlBackend(Runtime& runtime, const SdlBackendOptions& options)
    : runtime_(runtime), options_(options) {}

SdlBackend* SdlBackend::Install(Runtime& runtime, const SdlBackendOptions& options, std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(runtime, options));
    if (!backend->Open(error)) return nullptr;
    return &runtime.AddModule(std::move(backend));
}

bool SdlBackend::Open(std::string& error) {
    if (options_.offscreen) PrepareOffscreenEnvironment();
    // On X11 the context comes through EGL, as on phones. SDL reads this when its video starts: asked
    // later, it would first open a GLX context of its own only to look at it, and the software renderer
    // would keep a second copy of itself (threads and memory) for it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no video: ") + SDL_GetError();
            return false;
        }
        ownsVideo_ = true;
    }
    if (!options_.offscreen && !HasDisplay()) {
        error = std::string("no display (SDL could only offer its \"") + SDL_GetCurrentVideoDriver() +
                "\" driver)";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A landscape game: phones and tablets turn it only between the two landscape orientations.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (!options_.offscreen && options_.vsync && !InBrowser()) SDL_GL_SetSwapInterval(1);
    renderer_ = std::make_unique<Renderer>(options_.patientPictures.value_or(!options_.offscreen));
    if (!renderer_->Init(error)) return false;
    // What the shader compiler held is freed now; give it back at once.
    ReturnFreedMemory();
    // A window whose picture stays after it is shown draws only what changes; an offscreen surface is
    // drawn whole every frame, as screenshots expect.
    if (!options_.offscreen && options_.keepFrames && !InBrowser() && KeepPictureAcrossSwaps())
        renderer_->SetRetainedFrames(true);
    UpdateScreen();
    return true;
}

SdlBackend::~SdlBackend() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.reset();  // its textures and buffers belong to this context
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::MakeCurrent() {
    if (window_ && context_) SDL_GL_MakeCurrent(window_, context_);
}

void SdlBackend::UpdateScreen() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    float dpi = DisplayDpi(window_, w);
    if (w == drawableWidth_ && h == drawableHeight_ && dpi == runtime_.Dpi()) return;
    drawableWidth_ = w;
    drawableHeight_ = h;
    runtime_.SetWindow(w, h, dpi);
}

bool SdlBackend::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        const auto what = event.window.event;
        if (what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_DISPLAY_CHANGED) UpdateScreen();
        // The window's picture may have been lost (uncovered, shown again, its buffers made anew).
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN ||
            what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
            what == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            renderer_->Invalidate();
    }
    OnEvent.Raise(event);
    return event.type != SDL_QUIT;
}

bool SdlBackend::PollEvents() {
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) keepRunning = HandleEvent(event) && keepRunning;
    return keepRunning;
}

bool SdlBackend::IsHidden() const {
    if (options_.offscreen || !window_) return false;
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool SdlBackend::WaitWhileHidden() {
    // A quarter of a second at most between looks, so that a window shown again without an event is
    // noticed too.
    constexpr int WaitMs = 250;
    while (IsHidden()) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, WaitMs)) continue;
        const bool keepRunning = HandleEvent(event);
        if (!PollEvents() || !keepRunning) return false;
    }
    renderer_->Invalidate();
    return true;
}

int SdlBackend::RefreshRate() const {
    SDL_DisplayMode mode;
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlBackend::Draw() {
    MakeCurrent();
    // A captured frame is drawn whole, whatever the framebuffer holds.
    if (captureNext_) renderer_->Invalidate();
    presented_ = renderer_->Render(runtime_, drawableWidth_, drawableHeight_);
    if (captureNext_) {
        captured_ = Renderer::ReadPixels(drawableWidth_, drawableHeight_);
        captureNext_ = false;
    }
    // A frame equal to the one on the screen is not shown again.
    if (presented_) SDL_GL_SwapWindow(window_);
    ReturnMemoryOnceSettled();
    // The offscreen driver ignores the swap, so nothing else ends an offscreen frame: the software
    // renderer would queue the work of every frame (memory grows by the frame, frame times mislead).
    if (options_.offscreen) Renderer::Finish();
}

void SdlBackend::ReturnMemoryOnceSettled() {
    // Pictures are drawn into pixel buffers that are freed once uploaded; when a while has passed without
    // any (a scene and its pictures are in place), the memory they took is handed back.
    constexpr int QuietFrames = 120;
    std::uint64_t uploads = renderer_->Textures().Uploads();
    if (uploads != uploadsSeen_) {
        uploadsSeen_ = uploads;
        quietFrames_ = 0;
        return;
    }
    if (quietFrames_ >= 0 && ++quietFrames_ >= QuietFrames) {
        ReturnFreedMemory();
        quietFrames_ = -1;
    }
}

bool SdlBackend::PrepareScene(const std::vector<SceneObject*>& roots) {
    MakeCurrent();
    return renderer_->PreparePictures(roots);
}

bool SdlBackend::SaveCapturedFrame(const std::filesystem::path& file, std::string& error) const {
    if (!captured_) {
        error = "no frame was captured";
        return false;
    }
    return captured_->SavePng(file, error);
}

}  // namespace Platform
