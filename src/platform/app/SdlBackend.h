#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/CallbackList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RuntimeModule.h"

union SDL_Event;
struct SDL_Window;

namespace Platform {

class Runtime;
class Texture;

struct SdlBackendOptions {
    // Offscreen draws into an invisible surface of the `offscreen` video driver (EGL; Mesa's software
    // renderer when there is no GPU) instead of a window.
    bool offscreen = false;
    int width = 1280;
    int height = 720;
    // Frames never wait for a picture to be drawn (see SpriteTextures); none: in a window only, so that
    // offscreen pictures are always complete.
    std::optional<bool> patientPictures;
    bool vsync = true;
    // In a window whose picture stays after it is shown: draw only what changed since the last frame,
    // and show nothing new when nothing did (see Renderer). Offscreen every frame is drawn whole.
    bool keepFrames = true;
    std::string title = "Pizza Party";
};

// The `sdl` backend: an SDL window (resizable, high-density aware) or an offscreen surface with an
// OpenGL ES 2 context, as a module of one runtime. It keeps the runtime's screen size and dots per inch
// up to date and draws every frame in Draw() (in a window that keeps its picture, only what changed).
// The program polls events through it between frames.
class SdlBackend : public RuntimeModule {
public:
    // Adds the backend to the runtime; none, with the reason, when no window or context can be made.
    static SdlBackend* Install(Runtime& runtime, const SdlBackendOptions& options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Handles every pending event (resizes, quit) and hands each to OnEvent; false once the user has
    // asked to quit.
    bool PollEvents();
    // A window that is hidden or minimised shows nothing: no frame needs drawing. (The offscreen surface
    // is never hidden in this sense.)
    bool IsHidden() const;
    // Sleeps, handling events as PollEvents does, until the window is shown again; false once the user
    // has asked to quit.
    bool WaitWhileHidden();
    // The display's refresh rate in hertz; 0 when it is not known.
    int RefreshRate() const;
    CallbackList<const SDL_Event&> OnEvent;

    void Draw() override;
    // Whether the last Draw() showed a new picture (false: it equalled the one shown, nothing was drawn).
    bool Presented() const { return presented_; }
    bool PrepareScene(const std::vector<SceneObject*>& roots) override;

    // Keeps a copy of the next drawn frame (read before it is presented); the picture stays available.
    void CaptureNextFrame() { captureNext_ = true; }
    const std::shared_ptr<Texture>& CapturedFrame() const { return captured_; }
    // Saves the captured frame as PNG.
    bool SaveCapturedFrame(const std::filesystem::path& file, std::string& error) const;

    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    bool IsOffscreen() const { return options_.offscreen; }
    Renderer& GetRenderer() { return *renderer_; }
    SDL_Window* Window() const { return window_; }
    // Makes the backend's context current again (after another context was used on this thread).
    void MakeCurrent();

private:
    SdlBackend(Runtime& runtime, const SdlBackendOptions& options);
    bool Open(std::string& error);
    void UpdateScreen();
    void ReturnMemoryOnceSettled();
    // Handles one event; false when it asks to quit.
    bool HandleEvent(const SDL_Event& event);

    Runtime& runtime_;
    SdlBackendOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsVideo_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool captureNext_ = false;
    bool presented_ = false;
    std::uint64_t uploadsSeen_ = 0;
    int quietFrames_ = -1;  // frames without uploads since the last; -1: memory handed back since
    std::shared_ptr<Texture> captured_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace Platform
