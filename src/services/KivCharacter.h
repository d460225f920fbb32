#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ObservableTimer.h"
#include "engine/ZObservable.h"
#include "platform/anim/Animator.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "services/ICharacterPart.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class Transform;
}

namespace Kiv {

// A character that its owner moves about, plays animations on and steps every frame, with the parts
// found under it. One move and one wait run at a time: a new one replaces the running one, whose end
// callback then never runs.
class KivCharacter : public Platform::Component {
    PLATFORM_COMPONENT(KivCharacter, Platform::Component)

    using Done = std::function<void()>;

    Zorvel::Generic::ZObservable<bool> IsMoving{false};
    Zorvel::Generic::ZObservable<std::string> CurAnimId;
    Platform::Animator* animator = nullptr;

    static void Fields(Platform::FieldList<KivCharacter>& f) { f.Add("animator", &KivCharacter::animator); }

    // Starts every part under it (inactive ones too) and remembers where it stands.
    void InitCharacter();
    // The owner's per-frame call: the parts, then the running move and wait.
    void UpdateCharacter(float dt);

    // Moves in a straight line to `toPos` (x and y; the character keeps its depth) over `duration` after
    // `delay` seconds; IsMoving is true on the way.
    KivCharacter& Move(Platform::Vec3 toPos, float duration, float delay, Done onDone = {});
    KivCharacter& Move(Platform::Vec3 toPos, float duration, Done onDone = {}) {
        return Move(toPos, duration, 0, std::move(onDone));
    }
    KivCharacter& Move(const Platform::Transform& to, float duration, float delay, Done onDone = {});
    KivCharacter& Move(const Platform::Transform& to, float duration, Done onDone = {}) {
        return Move(to, duration, 0, std::move(onDone));
    }
    // Moves to where it is with x replaced.
    KivCharacter& MoveX(float x, float duration, float delay, Done onDone = {});
    KivCharacter& MoveX(float x, float duration, Done onDone = {}) {
        return MoveX(x, duration, 0, std::move(onDone));
    }
    // Calls onDone after `duration` seconds of its own updates.
    void Delay(float duration, Done onDone);
    // Plays the animator's state `id`; an empty id does nothing.
    void PlayAnim(const std::string& id);
    // Back to where it stood at InitCharacter, with the move and the wait dropped.
    void ResetPos();

    const std::vector<ICharacterPart*>& Parts() const { return _parts; }
    bool IsWaiting() const { return _timerDelay.has_value(); }

private:
    std::vector<ICharacterPart*> _parts;
    std::optional<Zorvel::Chrono::ObservableTimer> _timerDelay;
    std::optional<Zorvel::Tween::InterpolationFloat> _twMove;
    Platform::Vec3 _initPos{};
};

}  // namespace Kiv
