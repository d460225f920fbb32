#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vec.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "tween/ZAnimPingPong.h"
#include "tween/ZBezierCurve.h"
#include "tween/ZTweenCircular.h"

namespace Kiv {

// The pointing hand that shows a small child what to do next. Three motions run independently: a glide
// along an arching curve (which moves it), a pulse (which swells and shrinks it about the scale it rests
// at) and a circling (which moves it round a point). Its owner advances it every frame with UpdateFinger.
// A delayed glide leaves the finger as it was until the glide starts; a fading glide ends hidden.
class KivHudTutorFinger : public Platform::Component {
    PLATFORM_COMPONENT(KivHudTutorFinger, Platform::Component)

    // The options of one glide.
    struct MoveData {
        float Duration = 1;
        float Delay = 0;
        std::function<void(float)> OnProgress;
        std::function<void()> OnDone;
        // The control point: this far along the straight line, plus ControlPoint.
        float ControlT = 0.1f;
        Platform::Vec2 ControlPoint{0, 2};
        // Fades out along the glide and ends hidden.
        bool IsFadeOut = true;

        MoveData() = default;
        MoveData(float duration, std::function<void()> onDone)
            : Duration(duration), OnDone(std::move(onDone)) {}
    };

    Platform::SpriteRenderer* srFinger = nullptr;

    static void Fields(Platform::FieldList<KivHudTutorFinger>& f) {
        f.Add("srFinger", &KivHudTutorFinger::srFinger);
    }

    // A finger without its picture is reported once; it still moves, unseen.
    void OnCreated() override;

    // Drops every motion; position, scale, alpha and visibility stay as they are.
    KivHudTutorFinger& Reset();
    KivHudTutorFinger& Show(bool flag);
    KivHudTutorFinger& ResetAndHide();
    KivHudTutorFinger& SetAlpha(float alpha);
    KivHudTutorFinger& SetPos(Platform::Vec2 worldPos);
    // Replaces a running glide; a pulse or a circling goes on.
    KivHudTutorFinger& Move(Platform::Vec2 from, Platform::Vec2 to, MoveData moveData);
    KivHudTutorFinger& Move(Platform::Vec2 to, MoveData moveData);
    // Shows a stroke to and fro: from `at` to `reach` units on its left, then across to as far on its
    // right, `legSeconds` a leg, fading out along the last one.
    KivHudTutorFinger& Sweep(Platform::Vec2 at, float reach, float legSeconds);
    // Rises onto `at` from `rise` units below it in a second and stays there shown, pulsing for good:
    // `duration` seconds a swing, after `delay` each time.
    KivHudTutorFinger& RiseAndPulse(Platform::Vec2 at, float rise, float duration, float delay);
    // Drops every motion, shows the finger and circles it round initPos.
    KivHudTutorFinger& Circular(Platform::Vec2 initPos, float radius, float speed = 1);
    // Swells by a twentieth and back, `duration` seconds each way, after `delay`; count half swings, then
    // the same again after the delay, for good (-1: one endless swing).
    KivHudTutorFinger& Pulse(int count, float duration = 0.1f, float delay = 1.5f);
    void UpdateFinger(float dt);

    bool IsGliding() const { return _bezier.has_value(); }
    bool IsPulsing() const { return _pulse.has_value(); }
    bool IsCircling() const { return _circular.has_value(); }

private:
    void SetPulseScale(float v);

    std::optional<Zorvel::Tween::ZBezierCurve> _bezier;
    std::optional<Zorvel::Tween::ZAnimPingPong> _pulse;
    std::optional<Zorvel::Tween::ZTweenCircular> _circular;
    // The scale the finger rests at, taken when it first pulses: a pulse swells relative to it.
    std::optional<Platform::Vec2> _restScale;
};

}  // namespace Kiv
