// The "Game" scene at its busiest moments, each reached as a child reaches it: the game script's steps are
// played through the automatic player's session up to the moment, which is then kept going frame after
// frame (stirring that never ends, rubbing that never shapes). For each moment: the update alone
// (headless), the update with drawing (offscreen, waiting for the frame to finish), the drawing alone,
// and the bare drawing loop of the same sprites and particles (their quads as the frame drew them, drawn
// again from their world transforms by a minimal OpenGL ES shader in the same context, one upload and one
// draw call per run of the same texture). Then the scene's load time, and the resident memory of a whole
// game played offscreen (registered first, so that the peak is the game's alone).
//
// Aims: drawing within 1.3 times the bare loop, the update under 0.3 ms, the load under 50 ms, a whole
// game under 120 MB resident. A moment is a small function that drives the scene to its state (see
// Moments(); PIZZA_BENCH_SHOTS=DIR keeps a picture of each): the dough stirred with its flavours, shaping,
// the sauce stirred on the stove, decorating with 99 pieces on a painted sauce (the 100th ends the page), and
// the bake with its smoke.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLaunch.h"
#include "app/RegisterAll.h"
#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/GameScript.h"
#include "app/autoplay/GameSteps.h"
#include "app/autoplay/Session.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameDoughPeel.h"
#include "food/KivFoodGameStirrerBase.h"
#include "pizza/KPGameBowlStirable.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGameMixBowl.h"
#include "pizza/KPGamePageBaking.h"
#include "pizza/KPGamePageDecorPizza.h"
#include "pizza/KPGamePageMakeSauce.h"
#include "pizza/KPGamePageMixing.h"
#include "pizza/KPGamePageShaping.h"
#include "pizza/KPGamePan.h"
#include "pizza/KPGamePizza.h"
#include "pizza/KPGamePizzaToppings.h"
#include "pizza/KPGameShape.h"
#include "pizza/KPMoreGames.h"
#include "platform/app/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/math/Affine2D.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTextures.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "support/BareProgram.h"
#include "support/BareWorld.h"

namespace {

using PizzaApp::Autoplay::Controller;
using PizzaApp::Autoplay::Session;
using PizzaApp::Autoplay::Step;
using Platform::Vec2;

constexpr float Dt = 1.f / 60;
constexpr int Width = 1280, Height = 720;

double ResidentMb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One launch of the game as `pizza --autoplay game` makes it, and the player's session on it.
class GameRun {
public:
    explicit GameRun(PizzaApp::DisplayMode mode) {
        Platform::Log::SetQuiet(true);
        PizzaApp::RegisterAllComponents(Platform::ComponentRegistry::Global());
        PizzaApp::AppOptions options;
        options.mode = mode;
        options.width = Width;
        options.height = Height;
        options.seed = 1;
        options.autoplay = "game";
        options.dataDir = data_.string();
        std::filesystem::remove_all(data_);
        std::ostringstream err;
        if (launch_.Open(options, err) != 0) {
            error_ = err.str();
            return;
        }
        session_ = std::make_unique<Session>(launch_.World(), launch_.Events(), launch_.Backend());
    }
    ~GameRun() {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    const std::string& Error() const { return error_; }
    Platform::Runtime& World() { return launch_.World(); }
    Platform::SdlBackend* Backend() { return launch_.Backend(); }
    Session& S() { return *session_; }

    // One frame as the player plays it: the world's step (drawn when offscreen), then the finger.
    void Frame() {
        if (Backend()) Backend()->PollEvents();
        World().Step(Dt);
        session_->AddTime(Dt);
        session_->AfterFrame();
    }

    // Where the play of the game script stops a while: before the step whose name ends with `before`,
    // it does `act` (answering why not).
    struct Stop {
        std::string before;
        std::function<std::string(GameRun&)> act;
    };

    // Plays the game script's steps as the automatic player does, stopping at each stop in turn; after
    // the last stop it plays no further unless `toTheEnd` (without stops: the whole script). False, with
    // the reason kept, when a step or a stop fails.
    bool PlayThrough(const std::vector<Stop>& stops, bool toTheEnd = false) {
        PizzaApp::Autoplay::Script script = PizzaApp::Autoplay::GameScript();
        std::size_t next = 0;
        for (const Step& step : script.launches.front()) {
            if (next < stops.size() && EndsWith(step.name, stops[next].before)) {
                if (std::string why = stops[next].act(*this); !why.empty()) {
                    error_ = "before \"" + step.name + "\": " + why;
                    return false;
                }
                if (++next == stops.size() && !toTheEnd) return true;
            }
            if (!Play(step)) return false;
        }
        if (next == stops.size()) return true;
        error_ = "the game script has no step \"" + stops[next].before + "\"";
        return false;
    }

private:
    bool Play(const Step& step) {
        session_->StartStep();
        if (step.act)
            if (std::string why = step.act(*session_); !why.empty()) return Fail(step, why);
        for (;;) {
            Frame();
            std::string missing = step.check ? step.check(*session_) : std::string();
            if (missing.empty() && !session_->FingerDown()) return true;
            if (session_->StepTime() > step.timeout) return Fail(step, missing);
        }
    }
    bool Fail(const Step& step, const std::string& why) {
        error_ = "step \"" + step.name + "\" did not happen: " + why;
        return false;
    }

    std::filesystem::path data_ =
        std::filesystem::temp_directory_path() / ("pizza-game-bench-" + std::to_string(::getpid()));
    PizzaApp::GameLaunch launch_;
    std::unique_ptr<Session> session_;
    std::string error_;
};

// --- the moments

// A busy moment of the game: where the play of the game script stops on its way there (the last stop
// sets the moment going for good), and what keeps it going each frame (answering why not).
struct Moment {
    std::string name;
    std::vector<GameRun::Stop> stops;
    std::function<std::string(Session&, long frame)> keep;
};

template <typename T>
T* Find(Session& s) {
    return s.Find<T>(true);
}

// The dough's second stirring, with two flavours in the bowl: round and round, never done.
Moment DoughStirring() {
    GameRun::Stop stir{"stir again until the dough is done and leaves", [](GameRun& run) -> std::string {
                           auto* page = Find<Kiv::Pizza::KPGamePageMixing>(run.S());
                           if (!page || !page->stirable) return "no dough page";
                           page->stirable->durationStir = 1e9f;
                           return {};
                       }};
    return {"DoughStirring", {stir}, [](Session& s, long) -> std::string {
                if (s.FingerDown()) return {};
                auto* page = Find<Kiv::Pizza::KPGamePageMixing>(s);
                return s.Stir(page->stirrer->Object(), page->bowl->GetTransform().Position().XY(), 2.6f, 6,
                              5.6f);
            }};
}

// Shaping: the dough rubbed to and fro, a touch every half second, without ever getting its shape.
Moment Shaping() {
    GameRun::Stop rub{"rub the dough to and fro until the pizza has its shape",
                      [](GameRun& run) -> std::string {
                          auto* page = Find<Kiv::Pizza::KPGamePageShaping>(run.S());
                          if (!page || !page->pizza) return "no shaping page";
                          page->pizza->makeShapeCount = 1 << 30;
                          page->pizza->deltaScaleDoughShape = 0;
                          return {};
                      }};
    return {"Shaping", {rub}, [](Session& s, long) -> std::string {
                if (s.FingerDown()) return {};
                auto* shape = Find<Kiv::Pizza::KPGamePageShaping>(s)->shaper;
                Vec2 at = shape->GetTransform().Position().XY();
                return s.Rub(shape->Object(), at - Vec2(2, 0), at + Vec2(2, 0), 6, 2.8f);
            }};
}

// The sauce stirred in the pan on the hot stove, two ingredients in it: round and round, never done.
Moment SauceStirring() {
    GameRun::Stop stir{"stir round the pan until the sauce is done, and let go",
                       [](GameRun& run) -> std::string {
                           auto* page = Find<Kiv::Pizza::KPGamePageMakeSauce>(run.S());
                           if (!page || !page->stirrer || !page->stirrer->stirTarget) return "no sauce page";
                           page->stirrer->stirTarget->durationStir = 1e9f;
                           return {};
                       }};
    return {"SauceStirring", {stir}, [](Session& s, long) -> std::string {
                if (s.FingerDown()) return {};
                auto* page = Find<Kiv::Pizza::KPGamePageMakeSauce>(s);
                return s.Stir(page->stirrer->Object(), page->pan->GetTransform().Position().XY(), 1.6f, 4,
                              3.4f);
            }};
}

// The first game's sauce painted, its cheese grated and its pieces placed; then more pieces, through the
// page's own placing, up to 99 (the 100th ends the page).
GameRun::Stop Pieces99() {
    return {"press bake: the pizza goes to the oven", [](GameRun& run) -> std::string {
                auto* page = Find<Kiv::Pizza::KPGamePageDecorPizza>(run.S());
                if (!page || !page->pizza || !page->pizza->toppings) return "no decorating page";
                Kiv::Pizza::KPGamePizzaToppings& toppings = *page->pizza->toppings;
                Vec2 centre = page->pizza->GetTransform().Position().XY();
                for (int k = 0; k < 1000 && toppings.Items().size() < 99; ++k) {
                    float r = 3.2f * std::sqrt(static_cast<float>(k % 99 + 1) / 99.f);
                    float a = 2.39996f * static_cast<float>(k);
                    toppings.Place(centre + Vec2(r * std::cos(a), r * std::sin(a)));
                    run.Frame();
                }
                if (toppings.Items().size() != 99)
                    return std::to_string(toppings.Items().size()) + " pieces lie on the pizza, not 99";
                return {};
            }};
}

// Decorating with 99 pieces on the painted sauce and cheese, a new piece's sparkle going on here and there.
Moment Decorating() {
    return {
        "Decorating99Pieces", {Pieces99()}, [](Session& s, long frame) -> std::string {
            if (frame % 10) return {};
            auto* page = Find<Kiv::Pizza::KPGamePageDecorPizza>(s);
            const auto& items = page->pizza->toppings->Items();
            auto* pool = Controller(s)->ParticlePool();
            if (pool && !items.empty())
                pool->Activate(
                    page->pizza->toppings->particleAdded,
                    items[static_cast<std::size_t>(frame / 10) % items.size()]->GetTransform().Position());
            return {};
        }};
}

// The bake of the pizza with 99 pieces: in the oven with its smoke, baked, and the bake going on for good.
Moment Baking() {
    GameRun::Stop bake{
        "the peel carries the pizza into the oven and it bakes: smoke, the sauce, melted cheese",
        [](GameRun& run) -> std::string {
            auto* page = Find<Kiv::Pizza::KPGamePageBaking>(run.S());
            if (!page || !page->paddle) return "no baking page";
            page->durationBake = 1e9f;
            using Stage = Kiv::Pizza::KPGamePageBaking::Stage;
            for (int i = 0; i < 600 && page->CurStage() != Stage::Baking; ++i) run.Frame();
            if (page->CurStage() != Stage::Baking) return "the pizza does not bake";
            return {};
        }};
    return {"Baking", {Pieces99(), bake}, [](Session& s, long frame) -> std::string {
                // The smoke plays for as long as a bake lasts: again and again.
                if (frame % 300) return {};
                auto* page = Find<Kiv::Pizza::KPGamePageBaking>(s);
                if (auto* pool = Controller(s)->ParticlePool())
                    pool->Activate(page->particleSmoke, page->paddle->GetTransform().Position());
                return {};
            }};
}

// The moments in the game's order.
std::vector<Moment> Moments() {
    return {DoughStirring(), Shaping(), SauceStirring(), Decorating(), Baking()};
}

// A moment reached in a launch and kept going: built once per moment and mode, and let go when the next
// moment is measured.
class Busy {
public:
    static Busy& Get(const Moment& moment, PizzaApp::DisplayMode mode) {
        static std::unique_ptr<Busy> current;
        if (!current || current->name_ != moment.name || current->mode_ != mode) {
            current.reset();
            current.reset(new Busy(moment, mode));
        }
        return *current;
    }

    const std::string& Error() const { return error_; }
    GameRun& Run() { return run_; }

    void Frame() {
        if (std::string why = moment_.keep(run_.S(), frame_++); !why.empty() && error_.empty()) error_ = why;
        run_.Frame();
    }

private:
    Busy(const Moment& moment, PizzaApp::DisplayMode mode)
        : name_(moment.name), mode_(mode), moment_(moment), run_(mode) {
        if (!run_.Error().empty() || !run_.PlayThrough(moment.stops)) {
            error_ = run_.Error();
            return;
        }
        for (int i = 0; i < 120; ++i) Frame();  // two seconds into it
        if (const char* shots = std::getenv("PIZZA_BENCH_SHOTS"); shots && run_.Backend()) Shot(shots);
    }

    // PIZZA_BENCH_SHOTS=DIR keeps a picture of each moment as DIR/<moment>.png, to see what is measured.
    void Shot(const std::filesystem::path& folder) {
        run_.Backend()->CaptureNextFrame();
        run_.World().Step(0);
        std::string error;
        std::filesystem::create_directories(folder);
        if (!run_.Backend()->SaveCapturedFrame(folder / (name_ + ".png"), error)) error_ = error;
    }

    std::string name_;
    PizzaApp::DisplayMode mode_;
    Moment moment_;
    GameRun run_;
    long frame_ = 0;
    std::string error_;
};

// --- the bare loop

// The quads of the visible sprites and particles of a world as they stand, drawn again and again by a
// minimal shader: corners from each quad's world transform, pictures from an atlas of its own.
class BareQuads {
public:
    BareQuads() = default;
    ~BareQuads() {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteProgram(program_);
    }
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    bool Take(Platform::Runtime& world, std::string& error) {
        const Platform::Camera* camera = Platform::Camera::Main();
        if (!camera) {
            error = "no camera";
            return false;
        }
        at_ = camera->GetTransform().Position().XY();
        halfH_ = camera->orthographicSize;
        halfW_ = halfH_ * Width / Height;
        float pixelsPerUnit = Height / (2 * halfH_);
        for (auto* sr : world.FindComponents<Platform::SpriteRenderer>()) {
            if (!sr->IsActiveAndEnabled() || !sr->sprite || sr->color.a <= 0) continue;
            Platform::Affine2D m = sr->GetTransform().LocalToWorld();
            float scale = m.LargestScale() * pixelsPerUnit / sr->sprite->PixelsPerUnit();
            Add(m, sr->sprite->LocalRect(), sr->sprite.get(), scale, sr->color);
        }
        std::vector<Platform::ParticleQuad> particles;
        for (auto* effect : world.FindComponents<Platform::ParticleEffect>())
            effect->CollectParticles(particles);
        for (const auto& p : particles) {
            Platform::Affine2D m = Platform::Affine2D::TRS(p.position.XY(), p.rotation, {1, 1});
            float scale = 0;
            if (p.sprite) {
                Vec2 px = p.sprite->PixelSize();
                scale =
                    std::max(p.size.x / std::max(px.x, 1.f), p.size.y / std::max(px.y, 1.f)) * pixelsPerUnit;
            }
            Add(m, {-p.size.x / 2, -p.size.y / 2, p.size.x, p.size.y}, p.sprite, scale, p.color);
        }
        // The canvas's pictures over them, from its screen pixels into the world the camera sees.
        float w = static_cast<float>(world.ScreenWidth()), h = static_cast<float>(world.ScreenHeight());
        Platform::Affine2D screenToWorld{2 * halfW_ / w, 0, 0, 2 * halfH_ / h, at_.x - halfW_,
                                         at_.y - halfH_};
        for (auto* image : world.FindComponents<Platform::Image>()) {
            Platform::RectTransform* rt = image->GetRectTransform();
            Platform::Rect r = image->DrawRect();
            if (!image->IsActiveAndEnabled() || !rt || r.width <= 0 || r.height <= 0 || image->color.a <= 0)
                continue;
            Platform::Affine2D m = rt->LocalToWorld();
            float scale = image->sprite ? r.width * std::fabs(m.ScaleXY().x) /
                                              std::max(image->sprite->PixelSize().x, 1.f)
                                        : 0;
            Add(screenToWorld * m, r, image->sprite.get(), scale, image->color, true);
        }
        return Prepare(error);
    }

    int Count() const { return static_cast<int>(quads_.size()); }
    int DrawCalls() const { return drawCalls_; }

    void Frame() {
        glViewport(0, 0, Width, Height);
        glClearColor(1, 0.95f, 0.84f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the pictures are premultiplied
        glUseProgram(program_);
        glUniform3f(row0_, 1 / halfW_, 0, -at_.x / halfW_);
        glUniform3f(row1_, 0, 1 / halfH_, -at_.y / halfH_);
        vertices_.clear();
        for (const Quad& q : quads_) {
            const Platform::Rect& r = q.rect;
            const float corners[4][4] = {{r.x, r.y, q.region.u0, q.region.v1},
                                         {r.x + r.width, r.y, q.region.u1, q.region.v1},
                                         {r.x + r.width, r.y + r.height, q.region.u1, q.region.v0},
                                         {r.x, r.y + r.height, q.region.u0, q.region.v0}};
            for (const auto& k : corners) {
                Vec2 p = q.m.Apply({k[0], k[1]});
                vertices_.insert(vertices_.end(), {p.x, p.y, k[2], k[3], q.color.r * q.color.a,
                                                   q.color.g * q.color.a, q.color.b * q.color.a, q.color.a});
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(8));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<const void*>(16));
        drawCalls_ = 0;
        std::size_t first = 0;
        for (std::size_t i = 1; i <= quads_.size(); ++i) {
            if (i < quads_.size() && quads_[i].region.texture == quads_[first].region.texture) continue;
            glBindTexture(GL_TEXTURE_2D, quads_[first].region.texture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((i - first) * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(first * 12));
            ++drawCalls_;
            first = i;
        }
        glFinish();
    }

private:
    struct Quad {
        Platform::Affine2D m;
        Platform::Rect rect;
        Platform::AtlasRegion region;
        Platform::Color color;
    };
    struct Wanted {
        const Platform::Sprite* sprite;
        float scale;
        bool plain;  // without a sprite: a plain rectangle (an image), else a round dot (a particle)
    };

    // Quads wholly outside the camera's view are left out, as the renderer leaves them out.
    void Add(const Platform::Affine2D& m, Platform::Rect rect, const Platform::Sprite* sprite, float scale,
             Platform::Color color, bool plain = false) {
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (Vec2 corner :
             {Vec2(rect.x, rect.y), Vec2(rect.x + rect.width, rect.y),
              Vec2(rect.x + rect.width, rect.y + rect.height), Vec2(rect.x, rect.y + rect.height)}) {
            Vec2 p = m.Apply(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        if (hi.x < at_.x - halfW_ || lo.x > at_.x + halfW_ || hi.y < at_.y - halfH_ || lo.y > at_.y + halfH_)
            return;
        quads_.push_back({m, rect, {}, color});
        wanted_.push_back({sprite, scale, plain});
    }

    bool Prepare(std::string& error) {
        for (std::size_t i = 0; i < quads_.size(); ++i) {
            const Platform::AtlasRegion* region = wanted_[i].sprite
                                                      ? textures_.Get(*wanted_[i].sprite, wanted_[i].scale)
                                                  : wanted_[i].plain ? &textures_.White()
                                                                     : &textures_.Dot();
            if (region) quads_[i].region = *region;
        }
        const char* vs =
            "attribute vec2 a_pos; attribute vec2 a_uv; attribute vec4 a_color; uniform vec3 u_row0;"
            "uniform vec3 u_row1; varying vec2 v_uv; varying vec4 v_color;"
            "void main() { vec3 p = vec3(a_pos, 1.0);"
            " gl_Position = vec4(dot(u_row0, p), dot(u_row1, p), 0.0, 1.0); v_uv = a_uv; v_color = a_color; "
            "}";
        const char* fs =
            "precision mediump float; uniform sampler2D u_tex; varying vec2 v_uv; varying vec4 v_color;"
            "void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_color; }";
        program_ = BenchSupport::LinkBareProgram(vs, fs, {"a_pos", "a_uv", "a_color"});
        if (!program_) {
            error = "the bare shader does not link";
            return false;
        }
        row0_ = glGetUniformLocation(program_, "u_row0");
        row1_ = glGetUniformLocation(program_, "u_row1");
        std::vector<GLushort> indices;
        for (std::size_t q = 0; q < quads_.size(); ++q) {
            auto b = static_cast<GLushort>(q * 4);
            indices.insert(indices.end(), {b, static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 2), b,
                                           static_cast<GLushort>(b + 2), static_cast<GLushort>(b + 3)});
        }
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &vbo_);
        return true;
    }

    std::vector<Quad> quads_;
    std::vector<Wanted> wanted_;
    Platform::SpriteTextures textures_;
    Vec2 at_{};
    float halfW_ = 16, halfH_ = 9;
    GLuint program_ = 0, vbo_ = 0, ibo_ = 0;
    GLint row0_ = -1, row1_ = -1;
    std::vector<float> vertices_;
    int drawCalls_ = 0;
};

// --- the benchmarks

void Counters(benchmark::State& state, GameRun& run) {
    state.counters["objects"] =
        static_cast<double>(run.World().FindComponents<Platform::Transform>(true).size());
    int particles = 0;
    for (auto* effect : run.World().FindComponents<Platform::ParticleEffect>())
        particles += static_cast<int>(effect->ParticleCount());
    state.counters["particles"] = particles;
}

void Update(benchmark::State& state, const Moment& moment) {
    Busy& busy = Busy::Get(moment, PizzaApp::DisplayMode::Headless);
    if (!busy.Error().empty()) return state.SkipWithError(busy.Error().c_str());
    for (auto _ : state) busy.Frame();
    Counters(state, busy.Run());
}

void UpdateAndDraw(benchmark::State& state, const Moment& moment) {
    Busy& busy = Busy::Get(moment, PizzaApp::DisplayMode::Offscreen);
    if (!busy.Error().empty()) return state.SkipWithError(busy.Error().c_str());
    for (auto _ : state) {
        busy.Frame();
        Platform::Renderer::Finish();
    }
    Counters(state, busy.Run());
    state.counters["quads"] = busy.Run().Backend()->GetRenderer().LastFrame().quads;
    state.counters["drawCalls"] = busy.Run().Backend()->GetRenderer().LastFrame().drawCalls;
}

void Draw(benchmark::State& state, const Moment& moment) {
    Busy& busy = Busy::Get(moment, PizzaApp::DisplayMode::Offscreen);
    if (!busy.Error().empty()) return state.SkipWithError(busy.Error().c_str());
    Platform::SdlBackend& backend = *busy.Run().Backend();
    for (auto _ : state) {
        backend.GetRenderer().Render(busy.Run().World(), backend.DrawableWidth(), backend.DrawableHeight());
        Platform::Renderer::Finish();
    }
    state.counters["quads"] = backend.GetRenderer().LastFrame().quads;
    state.counters["drawCalls"] = backend.GetRenderer().LastFrame().drawCalls;
}

void BareDraw(benchmark::State& state, const Moment& moment) {
    Busy& busy = Busy::Get(moment, PizzaApp::DisplayMode::Offscreen);
    if (!busy.Error().empty()) return state.SkipWithError(busy.Error().c_str());
    BareQuads bare;
    std::string error;
    if (!bare.Take(busy.Run().World(), error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) bare.Frame();
    state.counters["quads"] = bare.Count();
    state.counters["drawCalls"] = bare.DrawCalls();
}

// The "Game" scene loaded afresh (as replay loads it) and its first frame, in which its controllers start.
void SceneLoad(benchmark::State& state, PizzaApp::DisplayMode mode) {
    GameRun run(mode);
    if (!run.Error().empty()) return state.SkipWithError(run.Error().c_str());
    for (auto _ : state) {
        if (!run.World().LoadSceneNow("Game")) return state.SkipWithError("the game scene does not load");
        run.World().Step(Dt);
        if (mode != PizzaApp::DisplayMode::Headless) Platform::Renderer::Finish();
    }
}

// The first load of the scene in a fresh launch from the menu, every picture drawn for the first time.
void FirstSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<GameRun>(PizzaApp::DisplayMode::Offscreen);
        if (!run->Error().empty()) return state.SkipWithError(run->Error().c_str());
        state.ResumeTiming();
        if (!run->World().LoadSceneNow("Game")) return state.SkipWithError("the game scene does not load");
        run->World().Step(Dt);
        Platform::Renderer::Finish();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}

// The game script from the intro to its last step (its three games, home and the menu), headless, then
// offscreen as a player sees it (the peak is the process's, so the offscreen figure holds the headless
// one): the resident memory once the first scene runs, at the end of the first game (as the second
// opens), at the end, and at its peak.
void WholeGameMemory(benchmark::State& state, PizzaApp::DisplayMode mode) {
    for (auto _ : state) {
        GameRun run(mode);
        if (!run.Error().empty()) return state.SkipWithError(run.Error().c_str());
        double start = ResidentMb("VmRSS:");
        auto began = std::chrono::steady_clock::now();
        GameRun::Stop secondGame{"game 2: the game opens on the dough page", [&state](GameRun&) {
                                     state.counters["rss_game1_MB"] = ResidentMb("VmRSS:");
                                     state.counters["rss_game1_peak_MB"] = ResidentMb("VmHWM:");
                                     return std::string();
                                 }};
        if (!run.PlayThrough({secondGame}, true)) return state.SkipWithError(run.Error().c_str());
        state.counters["game_s"] = static_cast<double>(run.World().Time());
        state.counters["played_in_s"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        state.counters["rss_start_MB"] = start;
        state.counters["rss_end_MB"] = ResidentMb("VmRSS:");
        state.counters["rss_peak_MB"] = ResidentMb("VmHWM:");
    }
}

// What the offscreen drawing context costs by itself (run it alone: --benchmark_filter=ContextMemory):
// a runtime with a camera, drawn once.
void ContextMemory(benchmark::State& state) {
    for (auto _ : state) {
        double before = ResidentMb("VmRSS:");
        BenchSupport::BareWorld bare("game-bench-context", true, Width, Height);
        if (!bare.backend) return state.SkipWithError(bare.error.c_str());
        bare.runtime->Step(Dt);
        Platform::Renderer::Finish();
        state.counters["rss_before_MB"] = before;
        state.counters["rss_context_MB"] = ResidentMb("VmRSS:") - before;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("WholeGameMemory/headless", WholeGameMemory, PizzaApp::DisplayMode::Headless)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("WholeGameMemory/offscreen", WholeGameMemory,
                                 PizzaApp::DisplayMode::Offscreen)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    for (const Moment& moment : Moments()) {
        benchmark::RegisterBenchmark((moment.name + "/Update").c_str(), Update, moment)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((moment.name + "/UpdateAndDraw").c_str(), UpdateAndDraw, moment)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((moment.name + "/Draw").c_str(), Draw, moment)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((moment.name + "/BareDraw").c_str(), BareDraw, moment)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("SceneLoad/headless", SceneLoad, PizzaApp::DisplayMode::Headless)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SceneLoad/offscreen", SceneLoad, PizzaApp::DisplayMode::Offscreen)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SceneLoad/first", FirstSceneLoad)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ContextMemory", ContextMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
