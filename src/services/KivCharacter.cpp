/*
 * Steps a character's parts, its one move and its one wait from the owner's UpdateCharacter call.
 * Move and Delay only set up a tween or timer whose callbacks do the work later, so nothing
 * advances unless the owner keeps calling. InitCharacter must run first to find the parts and
 * record the position that ResetPos returns to.
 */
#include "services/KivCharacter.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv {

using Platform::Vec3;

void KivCharacter::InitCharacter() {
    _parts = Object().GetComponentsInChildren<ICharacterPart>(true);
    for (ICharacterPart* part : _parts) part->InitCharacterPart(*this);
    // Taken after the parts have started, so a shift made by one of them counts as the starting
    // place.
    _initPos = GetTransform().Position();
}

void KivCharacter::UpdateCharacter(float dt) {
    for (ICharacterPart* part : _parts) part->UpdateCharacterPart(dt);
    if (_twMove) _twMove->Run(dt);
    // Last in the step: a wait begun by a move's onDone already receives this dt, while a move
    // begun by a wait's onDone first advances on the next update.
    if (_timerDelay) _timerDelay->UpdateTimer(dt);
}

KivCharacter& KivCharacter::Move(Vec3 toPos, float duration, float delay, Done onDone) {
    // Set before the delay has passed, so the character counts as moving while it still stands.
    IsMoving.Next(true);
    Vec3 from = GetTransform().Position();
    Vec3 to{toPos.x, toPos.y, from.z};
    _twMove.emplace(0.f, 1.f, duration, delay);
    _twMove->OnLerp += [this, from, to](float t) { GetTransform().SetPosition(Vec3::Lerp(from, to, t)); };
    _twMove->OnDone += [this, to, onDone = std::move(onDone)] {
        // Exactly at the end before anyone hears of it, so a move started from onDone starts there.
        GetTransform().SetPosition(to);
        IsMoving.Next(false);
        _twMove.reset();
        if (onDone) onDone();
    };
    return *this;
}

KivCharacter& KivCharacter::Move(const Platform::Transform& to, float duration, float delay, Done onDone) {
    return Move(to.Position(), duration, delay, std::move(onDone));
}

KivCharacter& KivCharacter::MoveX(float x, float duration, float delay, Done onDone) {
    Vec3 to = GetTransform().Position();
    to.x = x;
    return Move(to, duration, delay, std::move(onDone));
}

void KivCharacter::Delay(float duration, Done onDone) {
    _timerDelay.emplace(duration);
    _timerDelay->OnDone += [this, onDone = std::move(onDone)] {
        // Copied out because the reset destroys the timer that owns this callback. Resetting
        // before the call lets onDone start a new wait that is not wiped.
        Done call = onDone;
        _timerDelay.reset();
        if (call) call();
    };
}

void KivCharacter::PlayAnim(const std::string& id) {
    if (id.empty()) return;
    CurAnimId.Next(id);
    if (animator) animator->Play(id);
}

void KivCharacter::ResetPos() {
    bool wasMoving = _twMove.has_value();
    _twMove.reset();
    _timerDelay.reset();
    GetTransform().SetPosition(_initPos);
    // A move dropped half way would otherwise leave the character "moving" for good.
    if (wasMoving) IsMoving.Next(false);
}

}  // namespace Kiv
