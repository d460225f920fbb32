#pragma once

#include <functional>
#include <optional>

#include "engine/CallbackList.h"
#include "food/IGameObject.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "tween/InterpolationFloat.h"
#include "tween/Timing.h"
#include "tween/ZBezierCurve.h"
#include "tween/ZTweenFactory.h"

namespace Platform {
class Transform;
}
namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Zorvel::TwoDee {
class ZParticlePool;
}

namespace Kiv::Food {

// The base of every kitchen object. It remembers where the scene placed it (its home) and owns four
// motion slots that advance in its per-frame update, each independent of the others: a curved move, a
// generic tween (Lerp), a scale pulse and a rotation shake. Starting a motion in a busy slot replaces
// the running one, whose callbacks then never run. Moves change world x and y and keep z.
class KivFoodGameObjectBase : public Platform::Component, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGameObjectBase, Platform::Component)

    // The settings of one move. Along the curve OnProgress(t) comes first, then the object is placed,
    // then OnMoving; at the end the pulse (when asked for), OnDone, then OnMoveEnd.
    struct MoveData {
        float Duration = 0.5f;
        float Delay = 0;
        std::function<void(float)> OnProgress;
        std::function<void()> OnDone;
        // The control point: this far along the straight line, plus ControlPoint.
        float ControlT = 0.1f;
        Platform::Vec2 ControlPoint{1, 2};
        bool ShouldPulseOnEnd = false;

        MoveData() = default;
        explicit MoveData(float duration, std::function<void()> onDone = {})
            : Duration(duration), OnDone(std::move(onDone)) {}
    };
    using Action = std::function<void()>;

    CallbackList<> OnMoveStart;  // at once, also for a delayed move
    CallbackList<> OnMoveEnd;    // after the move's own OnDone
    CallbackList<> OnMoving;     // after every position step

    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    void Move(Platform::Vec2 to, MoveData moveData);
    void Move(const Platform::Transform& t, MoveData moveData);
    void Move(const Platform::Transform& t, Action onDone = {});
    void Move(Platform::Vec2 pos, Action onDone = {});
    void MoveX(float x, Action onDone = {});
    void MoveY(float y, Action onDone = {});
    void MoveBackToInitPos(Action onDone = {});
    // Jumps to home + offset, then moves home.
    void MoveToInitPos(Platform::Vec2 offset, MoveData moveData);

    // A float tween from `from` to `to`: every value goes to cur; onStart when a delay is over; at the end
    // onDone, then the exact end value to cur.
    void Lerp(float from, float to, const Zorvel::Tween::Timing& timing, std::function<void(float)> cur,
              Action onDone = {}, Action onStart = {});
    // `count` swells by a twentieth and back, about the scale the object had when the pulse began.
    void Pulse(int count = 1, Action onDone = {});
    // Rocks the object about the screen axis: each value is its local rotation in degrees.
    void ShakeRotate(const Zorvel::Tween::ZTweenFactory::ShakeRotateOptions& options, Action onDone = {});

    KivFoodGameController* GameController() const { return _gc; }
    Platform::Vec2 InitPos() const { return _initPos; }
    // A move has been started and has not ended (it may still wait out its delay).
    bool IsMoving() const { return _isMoving; }
    bool IsLerping() const { return _twFloat.has_value(); }
    bool IsPulsing() const { return _twPulse.has_value(); }
    bool IsShaking() const { return _shaker.has_value(); }

protected:
    // Drops the running move: its remaining steps and end callbacks never come.
    void StopMove();

    KivFoodGameController* _gc = nullptr;
    Zorvel::Audio::ZSfxManager* _sfx = nullptr;
    Zorvel::TwoDee::ZParticlePool* _particlePool = nullptr;
    Platform::Vec2 _initPos{};

    std::optional<Zorvel::Tween::InterpolationFloat> _twFloat;
    std::optional<Zorvel::Tween::ZBezierCurve> _bezier;
    std::optional<Zorvel::Tween::ZTweenFactory::Vec2Sequence> _twPulse;
    std::optional<Zorvel::Tween::ZTweenFactory::FloatSequence> _shaker;

private:
    Platform::Vec2 CurrentPos() const;
    void EndMove(const MoveData& moveData);

    bool _isMoving = false;
    // Counts the moves started, so the steps of a replaced move are recognised and ignored.
    unsigned _moveId = 0;
    // The scale a running pulse returns to; a pulse that replaces another keeps it.
    std::optional<Platform::Vec2> _pulseRest;
};

}  // namespace Kiv::Food
