#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ObservableTimer.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/services/RoutineRunner.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class AudioSource;
class SpriteRenderer;
}  // namespace Platform

namespace Kiv {

// The maker's logo sequence in the first scene of the app: after a short wait the jingle starts and
// the two words of the logo swing up into place one after the other, from the left and from the
// right; a second later the next scene loads in the background and replaces the intro.
class KivIntroController : public Platform::Component {
    PLATFORM_COMPONENT(KivIntroController, Platform::Component)

    static constexpr float FirstWait = 0.5f;
    static constexpr float AppearDuration = 0.5f;
    static constexpr float LastWait = 1;
    static constexpr float Rise = 1;  // world units below its place that a word starts

    Platform::AudioSource* audioSource = nullptr;
    std::string nextSceneId;
    Platform::SpriteRenderer* srLogo = nullptr;
    Platform::SpriteRenderer* srKiv = nullptr;
    Platform::SpriteRenderer* srGames = nullptr;

    static void Fields(Platform::FieldList<KivIntroController>& f);

    void OnFirstFrame() override;
    void Update(float dt) override;

    void Show(Platform::SpriteRenderer* sr, Platform::Vec2 controlPoint, std::function<void()> onDone);
    Platform::Routine LoadNextScene();

    bool IsLoading() const { return _loading; }

private:
    void Wait(float seconds, std::function<void()> then);
    void PlayJingle();

    std::optional<Zorvel::Chrono::ObservableTimer> _timer;
    std::optional<Zorvel::Tween::InterpolationFloat> _pulser;
    Platform::RoutineHost _routines;
    bool _loading = false;
};

}  // namespace Kiv
