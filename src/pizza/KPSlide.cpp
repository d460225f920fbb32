/*
 * Glides an object by running a factor from 0 to 1 and writing a point on the straight line for
 * each value. Update drives the tween; Jump drops it and writes the target directly.
 */
#include "pizza/KPSlide.h"

#include "engine/TransformExt.h"
#include "platform/scene/Transform.h"

namespace Kiv::Pizza {

void KPSlide::Start(Platform::Transform& t, Platform::Vec2 to, float duration, std::function<void()> onDone) {
    Platform::Vec2 from = t.Position().XY();
    _tw.emplace(0.f, 1.f, duration);
    // from was read once at the start: gliding from x 2 to x 10, k = 0.25 gives 4. The transform
    // is held by reference, so it must outlive the glide.
    _tw->OnLerp += [&t, from, to](float k) { Zorvel::TransformExt::SetPos(t, from + (to - from) * k); };
    _tw->OnDone += [this, onDone = std::move(onDone)] {
        _tw.reset();
        if (onDone) onDone();
    };
}

void KPSlide::Jump(Platform::Transform& t, Platform::Vec2 to) {
    _tw.reset();
    Zorvel::TransformExt::SetPos(t, to);
}

void KPSlide::Go(Platform::Transform& t, Platform::Vec2 to, bool isForce, float duration,
                 std::function<void()> onDone) {
    if (isForce) {
        Jump(t, to);
    } else {
        Start(t, to, duration, std::move(onDone));
    }
}

void KPSlide::Update(float dt) {
    if (_tw) _tw->Run(dt);
}

}  // namespace Kiv::Pizza
