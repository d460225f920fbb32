/*
 * Flies a picture along a quadratic curve from just past a screen anchor to the place it had in
 * the scene. InitAnim fixes the three curve points and starts the interpolation, UpdateAnim
 * advances it, and its callbacks move the picture and finish the landing. The interpolation exists
 * only during the flight, delay included, so its presence is what IsFlying reports.
 */
#include "pizza/KPMenuObjectAnimShow.h"

#include "engine/SpriteRendererExtensions.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "pizza/KPMenuController.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tween/ZBezierCurve.h"

namespace Kiv::Pizza {

using Platform::Vec2;
using Platform::Vec3;
using Zorvel::SpriteRendererExtensions;

void KPMenuObjectAnimShow::InitAnim(KPMenuController& controller) {
    _controller = &controller;
    _renderer = GetComponent<Platform::SpriteRenderer>();
    Platform::Transform& t = GetTransform();
    // Read before the picture is moved to its start below; afterwards the transform no longer
    // holds the landing place.
    _landing = t.Position().XY();

    // The start lies just past the anchor, on the side of the screen where the picture lands.
    Vec2 side{};
    Vec2 halfSize{};
    if (_renderer) {
        side = SpriteRendererExtensions::SignedPos(*_renderer);
        halfSize = SpriteRendererExtensions::WorldSize(*_renderer) * 0.5f;
    }
    Vec2 anchor = _landing;
    if (const Platform::Camera* camera = controller.renderCamera)
        anchor = camera->ViewportToWorldPoint({screenAnchor.x, screenAnchor.y, 1}).XY();
    // With anchor (-5, 3), half size (1, 0.5) and side (-1, 1) the start is (-6, 3.5), half a
    // picture further out on each axis.
    _start = anchor + Vec2::Scale(halfSize, side);
    // From (-6, 3.5) to (0, 0.5) the middle is (-3, 2); a controlPoint of (0, 2) lifts the control
    // to (-3, 4). A zero controlPoint gives a straight line.
    _control = (_start + _landing) * 0.5f + controlPoint;
    Zorvel::TransformExt::SetPos(t, _start);

    _tw.emplace(0.f, 1.f, duration, delay);
    _tw->OnLerp += [this](float v) { Place(v); };
    _tw->OnDone += [this] { Land(); };
    if (delay > 0) {
        _tw->OnStart += [this] { _controller->PlaySound(sfxStart); };
    } else {
        controller.PlaySound(sfxStart);
    }
}

void KPMenuObjectAnimShow::UpdateAnim(float dt) {
    if (_tw) _tw->Run(dt);
}

void KPMenuObjectAnimShow::Place(float t) {
    Zorvel::TransformExt::SetPos(GetTransform(),
                                 Zorvel::Tween::ZBezierCurve::Quadratic(_start, _control, _landing, t));
}

void KPMenuObjectAnimShow::Land() {
    // At 1 the curve gives exactly the landing point, whatever the last step was.
    Place(1);
    if (_controller) {
        if (auto* pool = _controller->ParticlePool(); pool && !particle.empty())
            pool->Activate(particle, Vec3(_landing, GetTransform().Position().z));
        _controller->PlaySound(sfxDone);
    }
    // Dropping the flight inside its own end callback is safe: the interpolation notices and stops.
    _tw.reset();
    // Raised after the reset, so listeners already see IsFlying as false.
    OnDone.Raise();
}

}  // namespace Kiv::Pizza
