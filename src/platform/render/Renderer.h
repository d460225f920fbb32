#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Affine2D.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/FramePlayer.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/ParticleBatch.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/TextTextures.h"

namespace Platform {

class Camera;
class Canvas;
class Graphic;
class Image;
class Runtime;
class SceneObject;
class SpriteMask;
class SpriteRenderer;
class Text;
class Texture;

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int cameras = 0;
    // What was drawn into the framebuffer: the areas and their pixels (none when nothing changed).
    std::vector<PixelRect> areas;
    long long drawnPixels = 0;
};

// Draws a runtime's world with OpenGL ES 2 into the current framebuffer: for every camera (by depth)
// its background and the sprites, masks and particles in drawing order, then every root canvas (by
// sorting order) over the whole screen. A letterboxed screen is drawn in its box of the window, the
// rest of the window in the first camera's background colour. Needs a current context for its whole life.
//
// Each frame is first written down (FrameRecord), then drawn. With kept frames (a window whose picture
// stays in the framebuffer after it is shown) only the areas where the frame differs from the one before
// are drawn again, and a frame equal to the one before draws nothing (FrameDamage).
class Renderer {
public:
    // Patient pictures: see SpriteTextures.
    explicit Renderer(bool patientPictures = false) : patientPictures_(patientPictures) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Init(std::string& error);
    // False when nothing was drawn: the framebuffer already holds this very picture.
    bool Render(Runtime& runtime, int framebufferWidth, int framebufferHeight);
    // Whether the framebuffer keeps the last frame drawn into it, so that only changes need drawing
    // (off: every frame is drawn whole, as offscreen and in tests).
    void SetRetainedFrames(bool retained);
    bool RetainsFrames() const { return retained_; }
    // The framebuffer no longer holds the last frame (shown again, uncovered, another picture drawn into
    // it): the next frame is drawn whole.
    void Invalidate();
    const RenderStats& LastFrame() const { return stats_; }
    const SpriteTextures& Textures() const { return *sprites_; }
    const FramePlayer& Player() const { return *player_; }
    // Asks for the pictures of a scene that is not shown yet; true once they are ready.
    bool PreparePictures(const std::vector<SceneObject*>& roots);
    // Whether frames wait for pictures; only before the first frame is drawn.
    void SetPatientPictures(bool patient);

    // The framebuffer's pixels as an opaque picture, rows from the top.
    static std::shared_ptr<Texture> ReadPixels(int width, int height);
    // Waits until every drawing command given so far has been carried out.
    static void Finish();

private:
    enum class Stencil { Off, Inside, Outside };
    struct WorldItem {
        DrawOrderKey key;
        const SpriteRenderer* sprite = nullptr;
        const ParticleSource* particles = nullptr;
        const SceneObject* object = nullptr;
    };
    struct MaskItem {
        const SpriteMask* mask = nullptr;
        int groupIndex = -1;  // hierarchy index of the sorting group it is in, -1 outside groups
    };
    struct CanvasItem {
        const Canvas* canvas = nullptr;
        int hierarchyIndex = 0;
    };

    void Collect(Runtime& runtime);
    // Draws the frame just written down (all of it, or what changed); false when nothing changed.
    bool Present();
    void SortItems();
    void CollectObject(SceneObject& object, DrawOrderKey& groups, int& index);
    // The colour of the window around a letterboxed screen.
    Color BandColor() const;
    void DrawCamera(const Camera& camera, int fbWidth, int fbHeight);
    void DrawSprite(const SpriteRenderer& sr, float pixelsPerUnit, const Rect& view);
    void DrawParticles(const ParticleSource& source, float pixelsPerUnit, const Rect& view);
    void PrepareMasks(const WorldItem& item, SpriteMaskInteraction interaction, float pixelsPerUnit);
    void WriteMasks(float pixelsPerUnit);
    void SetStencil(Stencil mode);
    void DrawCanvas(const Canvas& canvas, Runtime& runtime);
    void DrawGraphics(SceneObject& object, float alpha, Runtime& runtime);
    void DrawImage(const Image& image, float alpha);
    void DrawText(const Text& text, float alpha, Runtime& runtime);

    std::unique_ptr<SpriteBatch> batch_;
    std::unique_ptr<FramePlayer> player_;
    std::unique_ptr<FrameRecord> current_ = std::make_unique<FrameRecord>();
    std::unique_ptr<FrameRecord> previous_ = std::make_unique<FrameRecord>();
    bool retained_ = false;
    bool previousValid_ = false;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextTextures> texts_;
    std::vector<WorldItem> items_;
    std::vector<WorldItem> sorted_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order_;
    std::vector<MaskItem> masks_;
    std::vector<const Camera*> cameras_;
    std::vector<CanvasItem> canvases_;
    std::vector<ParticleQuad> particleScratch_;
    std::vector<int> wantedMasks_;
    std::vector<int> stencilMasks_;
    bool stencilValid_ = false;
    // Where the screen starts in the framebuffer this frame.
    int screenX_ = 0;
    int screenY_ = 0;
    bool patientPictures_ = false;
    Stencil stencil_ = Stencil::Off;
    RenderStats stats_;
};

}  // namespace Platform
