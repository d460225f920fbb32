/*
 * Runs a flavour picture's flight as a tween that Init builds and Update advances. The tween's
 * presence doubles as the flying state, so it is dropped on landing before the caller's onDone is
 * told. Fading is separate and driven from outside through ReduceAlpha.
 */
#include "pizza/KPGameBowlFlavor.h"

#include <algorithm>

#include "engine/SpriteRendererExtensions.h"
#include "engine/TransformExt.h"
#include "tween/ZTweenFactory.h"

namespace Kiv::Pizza {

namespace {

// The flight bends by this much from the middle of the straight line (left and up): an arc over the bowl.
constexpr Platform::Vec2 FlightControlPoint{-1, 1};

}  // namespace

void KPGameBowlFlavor::Init(std::string id, std::shared_ptr<Platform::Sprite> sprite, Platform::Vec2 initPos,
                            Platform::Vec2 toPos, std::function<void()> onDone) {
    _id = std::move(id);
    if (sr) sr->sprite = std::move(sprite);
    // Placed at once, so the picture does not wait at its old position for the first Update.
    Zorvel::TransformExt::SetPos(GetTransform(), initPos);
    Zorvel::Tween::ZTweenFactory::BezierMoveOptions options;
    options.From = initPos;
    options.To = toPos;
    options.ControlPoint = FlightControlPoint;
    options.CurPos += [this](Platform::Vec2 p) { Zorvel::TransformExt::SetPos(GetTransform(), p); };
    options.OnDone += [this, onDone = std::move(onDone)] {
        _twMove.reset();
        if (onDone) onDone();
    };
    _twMove.emplace(Zorvel::Tween::ZTweenFactory::BezierMove(std::move(options)));
}

void KPGameBowlFlavor::ReduceAlpha(float dt) {
    // With an alpha of 0.1 and a dt of 0.25 the difference is -0.15, which is held at 0.
    if (sr) Zorvel::SpriteRendererExtensions::SetAlpha(*sr, std::clamp(sr->color.a - dt, 0.f, 1.f));
}

void KPGameBowlFlavor::Update(float dt) {
    if (_twMove) _twMove->Run(dt);
}

}  // namespace Kiv::Pizza
