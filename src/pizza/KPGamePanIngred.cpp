#include "pizza/KPGamePanIngred.h"

#include "engine/TransformExt.h"
#include "pizza/KPGamePan.h"

namespace Kiv::Pizza {

namespace {

// The flight bends by this much from the middle of the straight line (left and up): an arc into the pan.
constexpr Platform::Vec2 FlightControlPoint{-1, 1};

}  // namespace

void KPGamePanIngred::AnimateToPan(std::function<void()> onDone) {
    if (!_pan) return;
    if (_renderer) _renderer->enabled = true;
    _flight = std::make_shared<Zorvel::Tween::ZTweenFactory::BezierMoveOptions>();
    _flight->From = _pan->StartPos();
    _flight->To = _pan->LandingPos(*this);
    _flight->ControlPoint = FlightControlPoint;
    _flight->CurPos += [this](Platform::Vec2 p) { Zorvel::TransformExt::SetPos(GetTransform(), p); };
    _flight->OnDone += [this, onDone = std::move(onDone)] {
        _twMove.reset();
        if (onDone) onDone();
    };
    Zorvel::TransformExt::SetPos(GetTransform(), _flight->From);
    _twMove.emplace(Zorvel::Tween::ZTweenFactory::BezierMove(_flight));
}

void KPGamePanIngred::Update(float dt) {
    if (!_twMove) return;
    if (_pan) _flight->To = _pan->LandingPos(*this);
    _twMove->Run(dt);
}

}  // namespace Kiv::Pizza
