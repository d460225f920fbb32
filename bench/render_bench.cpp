// Drawing 2,000 sprites of several pictures per frame through the renderer (scene walk, drawing order,
// transforms, atlas batching), against a bare OpenGL ES loop that draws the same quads from the same
// atlas with a minimal shader in the same run. Both wait for the frame to finish (glFinish), offscreen
// on whatever EGL driver the machine has (Mesa's software renderer without a GPU).
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/app/SdlBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureAtlas.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Runtime.h"
#include "support/BareProgram.h"
#include "support/BareWorld.h"

namespace {

using namespace Platform;

// Each quad has four vertices, so the highest index is 2000 * 4 - 1 = 7999. The bare loop's 16-bit
// indices can address 65,536 vertices, which caps this at 16,384 sprites.
constexpr int SpriteCount = 2000;
constexpr int Width = 1280, Height = 720;
// The position in this list is the picture number: sprites_ and regions_ are filled in the same
// order, and Placed::picture indexes both.
const char* const Pictures[] = {"toppings/pepperoni_1", "toppings/mushroom_1", "toppings/olive_1",
                                "toppings/basil_1",     "toppings/tomato_1",   "flavors/cocoa",
                                "flavors/strawberry",   "particles/star"};

// One sprite's placement, kept so that the bare loop draws the same layout as the scene objects.
// The rotation is in degrees.
struct Placed {
    Vec2 position;
    float rotation;
    float scale;
    int picture;
};

// The scene, the context and, for the bare loop, the same pictures in an atlas of its own.
class Bench {
public:
    // Built on the first call, before that benchmark's timed loop, and then shared by both
    // benchmarks. A failed setup is kept as well, so both of them skip.
    static Bench& Get() {
        static Bench bench;
        return bench;
    }
    // The backend pointer doubles as the success flag: a setup step that fails writes the error
    // and clears it. The frame methods need this to hold.
    bool Ready() const { return stage_.backend != nullptr; }
    const std::string& Error() const { return stage_.error; }

    void RendererFrame() {
        stage_.backend->GetRenderer().Render(*stage_.runtime, stage_.backend->DrawableWidth(),
                                             stage_.backend->DrawableHeight());
        // Without this wait the time would cover issuing the commands but not necessarily drawing
        // them.
        glFinish();
    }
    int RendererDrawCalls() const { return stage_.backend->GetRenderer().LastFrame().drawCalls; }
    void BareFrame();
    int BareDrawCalls() const { return bareDrawCalls_; }

private:
    Bench();
    bool SetUpBareLoop();

    // Declared first, so it is built before the sprites and the atlas and destroyed after them.
    BenchSupport::BareWorld stage_;
    std::vector<Placed> placed_;
    std::vector<std::shared_ptr<Sprite>> sprites_;

    std::unique_ptr<TextureAtlas> atlas_;
    std::vector<AtlasRegion> regions_;
    GLuint program_ = 0, vbo_ = 0, ibo_ = 0;
    GLint toClip0_ = -1, toClip1_ = -1;
    std::vector<float> vertices_;
    int bareDrawCalls_ = 0;
};

Bench::Bench() : stage_("render-bench", true, Width, Height, 7) {
    if (!stage_.backend) return;
    for (const char* path : Pictures) {
        std::string error;
        sprites_.push_back(Sprite::LoadAsset(stage_.runtime->Assets(), path, error));
        if (!sprites_.back()) {
            stage_.error = error;
            stage_.backend = nullptr;
            return;
        }
    }
    // The fixed seed gives the same layout on every run, so timings can be compared.
    std::mt19937 random(11);
    // The bare loop's view reaches 16 units sideways and 9 up and down from the origin, so every
    // centre is on screen.
    std::uniform_real_distribution<float> x(-15, 15), y(-8, 8), angle(0, 360), size(0.4f, 0.9f);
    for (int i = 0; i < SpriteCount; ++i) {
        // Braces evaluate left to right, which fixes the order of the random draws. The pictures
        // take turns: with eight of them, sprite 10 gets picture 2.
        Placed p{{x(random), y(random)}, angle(random), size(random), i % static_cast<int>(sprites_.size())};
        placed_.push_back(p);
        SceneObject& o = stage_.runtime->CreateObject("sprite");
        o.GetTransform().SetLocalPosition({p.position, 0});
        o.GetTransform().SetLocalRotation(p.rotation);
        o.GetTransform().SetLocalScale({p.scale, p.scale, 1});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = sprites_[p.picture];
        // Neighbouring sprites fall in different layers, so creation order is not drawing order
        // and the renderer has sorting to do.
        sr.sortingOrder = i % 3;
    }
    RendererFrame();  // rasterise the pictures once
    // A failure here also stops the renderer's benchmark, since its time means little without the
    // baseline.
    if (!SetUpBareLoop()) stage_.backend = nullptr;
}

bool Bench::SetUpBareLoop() {
    const char* vs =
        "attribute vec2 a_pos; attribute vec2 a_uv; uniform vec3 u_row0; uniform vec3 u_row1; varying vec2 "
        "v_uv;"
        "void main() { vec3 p = vec3(a_pos, 1.0); gl_Position = vec4(dot(u_row0, p), dot(u_row1, p), 0.0, "
        "1.0);"
        " v_uv = a_uv; }";
    const char* fs =
        "precision mediump float; uniform sampler2D u_tex; varying vec2 v_uv;"
        "void main() { gl_FragColor = texture2D(u_tex, v_uv); }";
    program_ = BenchSupport::LinkBareProgram(vs, fs, {"a_pos", "a_uv"});
    if (!program_) {
        stage_.error = "the bare shader does not link";
        return false;
    }
    toClip0_ = glGetUniformLocation(program_, "u_row0");
    toClip1_ = glGetUniformLocation(program_, "u_row1");

    // The same pictures, rasterised at the same size as the renderer's, in one atlas.
    atlas_ = std::make_unique<TextureAtlas>();
    // The view is 18 units high, so 720 / 18 = 40 pixels per unit.
    float pixelsPerUnit = Height / 18.f;
    for (const auto& sprite : sprites_) {
        // 0.9 is the upper end of the random scales. A 256-pixel picture at 100 pixels per unit
        // would become 256 * 0.4 * 0.9 = 92.16, cut to 92 pixels.
        Vec2 px = sprite->PixelSize() * (pixelsPerUnit / sprite->PixelsPerUnit()) * 0.9f;
        SDL_RWops* rw = SDL_RWFromFile(sprite->File().string().c_str(), "rb");
        SDL_Surface* loaded =
            rw ? IMG_LoadSizedSVG_RW(rw, static_cast<int>(px.x), static_cast<int>(px.y)) : nullptr;
        // The SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        if (rw) SDL_RWclose(rw);
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (!rgba) {
            stage_.error = "cannot rasterise " + sprite->ResourcePath();
            return false;
        }
        regions_.push_back(atlas_->Add(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h));
        SDL_FreeSurface(rgba);
    }
    std::vector<GLushort> indices(SpriteCount * 6);
    for (int q = 0; q < SpriteCount; ++q) {
        // Quad 1 starts at vertex 4 and gets the indices 4, 5, 6 and 4, 6, 7: two triangles
        // sharing a diagonal.
        GLushort b = static_cast<GLushort>(q * 4);
        GLushort quad[6] = {b, static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 2),
                            b, static_cast<GLushort>(b + 2), static_cast<GLushort>(b + 3)};
        std::copy(quad, quad + 6, &indices[q * 6]);
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    // Four corners of x, y, u and v make 16 floats per sprite. Clearing keeps the capacity, so
    // frames don't reallocate.
    vertices_.reserve(SpriteCount * 16);
    return true;
}

// Per frame: every quad's corners from its position, turn and size, one upload, one draw per texture.
void Bench::BareFrame() {
    // The renderer draws in the same context, so the state this draw relies on is set again each
    // frame.
    glViewport(0, 0, Width, Height);
    glClearColor(1, 0.95f, 0.84f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    // 9 * 1280 / 720 = 16, so a point at x = 8 lands at 0.5 in clip space.
    float halfW = 9.f * Width / Height, halfH = 9.f;
    glUniform3f(toClip0_, 1 / halfW, 0, 0);
    glUniform3f(toClip1_, 0, 1 / halfH, 0);
    vertices_.clear();
    for (const Placed& p : placed_) {
        const AtlasRegion& r = regions_[p.picture];
        Vec2 half = sprites_[p.picture]->Size() * (p.scale / 2);
        float rad = p.rotation * std::numbers::pi_v<float> / 180;
        float c = std::cos(rad), s = std::sin(rad);
        // Counter-clockwise from the bottom left, as the index pattern expects. World y points up
        // while picture rows run down, so the bottom corners take v1.
        const float corners[4][4] = {{-half.x, -half.y, r.u0, r.v1},
                                     {half.x, -half.y, r.u1, r.v1},
                                     {half.x, half.y, r.u1, r.v0},
                                     {-half.x, half.y, r.u0, r.v0}};
        for (const auto& k : corners) {
            vertices_.push_back(p.position.x + c * k[0] - s * k[1]);
            vertices_.push_back(p.position.y + s * k[0] + c * k[1]);
            vertices_.push_back(k[2]);
            vertices_.push_back(k[3]);
        }
    }
    // One texture serves the whole draw, so all the pictures have to lie on the same atlas texture
    // as the first.
    glBindTexture(GL_TEXTURE_2D, regions_[0].texture);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    // A vertex is 16 bytes, and the texture coordinates start after the two position floats, at
    // byte 8.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    // The bare shader reads only attributes 0 and 1; arrays left enabled by other drawing in this
    // context must not take part.
    glDisableVertexAttribArray(2);
    glDisableVertexAttribArray(3);
    glDrawElements(GL_TRIANGLES, SpriteCount * 6, GL_UNSIGNED_SHORT, nullptr);
    bareDrawCalls_ = 1;
    glFinish();
}

void BM_Renderer2000Sprites(benchmark::State& state) {
    Bench& bench = Bench::Get();
    if (!bench.Ready()) return state.SkipWithError(("no offscreen drawing: " + bench.Error()).c_str());
    for (auto _ : state) bench.RendererFrame();
    // Read after the loop, so this is the count of the last frame drawn.
    state.counters["drawCalls"] = bench.RendererDrawCalls();
    state.counters["sprites"] = SpriteCount;
}
BENCHMARK(BM_Renderer2000Sprites)->Unit(benchmark::kMillisecond);

void BM_BareGles2000Quads(benchmark::State& state) {
    Bench& bench = Bench::Get();
    if (!bench.Ready()) return state.SkipWithError(("no offscreen drawing: " + bench.Error()).c_str());
    for (auto _ : state) bench.BareFrame();
    state.counters["drawCalls"] = bench.BareDrawCalls();
    state.counters["sprites"] = SpriteCount;
}
BENCHMARK(BM_BareGles2000Quads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
