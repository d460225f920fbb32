/*
 * Plays the intro as a chain of callbacks: a wait, the jingle with the first sprite, the second
 * sprite, another wait, then the load of the next scene. Wait and Show each fill a single slot,
 * the timer or the tween, and Update steps both. The chain therefore stands still without Update,
 * and its steps must follow one another, since a second Wait or Show would replace the one
 * running.
 */
#include "services/KivIntroController.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ZEngine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

void KivIntroController::Fields(Platform::FieldList<KivIntroController>& f) {
    f.Add("audioSource", &KivIntroController::audioSource);
    f.Add("nextSceneId", &KivIntroController::nextSceneId);
    f.Add("srLogo", &KivIntroController::srLogo);
    f.Add("srKiv", &KivIntroController::srKiv);
    f.Add("srGames", &KivIntroController::srGames);
}

void KivIntroController::Wait(float seconds, std::function<void()> then) {
    _timer.emplace(seconds);
    _timer->OnDone.Add([this, then = std::move(then)] {
        _timer.reset();
        then();
    });
}

void KivIntroController::OnFirstFrame() {
    Wait(FirstWait, [this] {
        PlayJingle();
        Show(srKiv, {-1, 0}, [this] {
            Show(srGames, {1, 0}, [this] {
                Wait(LastWait, [this] {
                    if (Platform::Runtime* world = Object().World()) _routines.Start(*world, LoadNextScene());
                });
            });
        });
    });
}

// The jingle is a sound effect: a player who switched sound effects off does not hear it either.
void KivIntroController::PlayJingle() {
    if (!audioSource) return;
    // Stays 1 when there is no engine or sound manager, so the jingle plays at the source's own
    // volume. Otherwise the two multiply: 0.8 on the source and 0.5 for effects give 0.4.
    float effects = 1;
    if (auto* engine = Zorvel::Core::ZEngine::Instance())
        if (auto* audio = engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false))
            if (auto* sfx = audio->GetManager<Zorvel::Audio::ZSfxManager>()) effects = sfx->Volume();
    audioSource->SetVolume(audioSource->Volume() * effects);
    audioSource->Play();
}

void KivIntroController::Update(float dt) {
    if (_pulser) _pulser->Run(dt);
    // Runs after the tween, so a wait begun when a sprite has finished appearing already receives
    // this frame's dt.
    if (_timer) _timer->UpdateTimer(dt);
}

void KivIntroController::Show(Platform::SpriteRenderer* sr, Platform::Vec2 controlPoint,
                              std::function<void()> onDone) {
    if (!sr) {
        // A sprite that is not set counts as shown at once, so the chain still reaches the next
        // scene.
        if (onDone) onDone();
        return;
    }
    Platform::Transform& t = sr->GetTransform();
    const Platform::Vec3 placed = t.Position();
    const Platform::Vec2 to{placed.x, placed.y};
    const Platform::Vec2 from{to.x, to.y - Rise};
    const Platform::Vec2 middle = (from + to) * 0.5f + controlPoint;
    // Position and alpha are set before the sprite is switched on, so it does not flash at its
    // final place.
    t.SetPosition({from, placed.z});
    sr->color.a = 0;
    sr->enabled = true;
    sr->Object().SetActive(true);
    _pulser.emplace(0.f, 1.f, AppearDuration);
    _pulser->OnLerp.Add([sr, from, middle, to, z = placed.z](float v) {
        const float u = 1.f - v;
        // A quadratic Bezier curve from below up to the placed position. Halfway, at v = 0.5, the
        // weights are 0.25, 0.5 and 0.25, so a control point of {-1, 0} bends the path 0.5 units
        // to the left.
        const Platform::Vec2 p = from * (u * u) + middle * (2.f * u * v) + to * (v * v);
        sr->GetTransform().SetPosition({p, z});
        sr->color.a = v;
    });
    _pulser->OnDone.Add([this, onDone = std::move(onDone)] {
        _pulser.reset();
        if (onDone) onDone();
    });
}

Platform::Routine KivIntroController::LoadNextScene() {
    Platform::Runtime* world = Object().World();
    if (!world) co_return;
    _loading = true;
    std::shared_ptr<Platform::SceneLoadOperation> load = world->LoadSceneInBackground(nextSceneId);
    while (!load->IsDone()) co_await Platform::NextFrame{};
}

}  // namespace Kiv
