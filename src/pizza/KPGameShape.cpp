#include "pizza/KPGameShape.h"

#include "audio/ZSfxManager.h"
#include "engine/ResourcesExt.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "pizza/KPGamePizza.h"
#include "platform/render/Camera.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Runtime.h"

namespace Kiv::Pizza {

namespace {

// A finger that keeps moving over the dough makes one shaping touch every half second.
constexpr float RubTouchInterval = 0.5f;

}  // namespace

void KPGameShape::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameObjectBase::InitGameObject(gc);
    _controller = gc.As<KPGameController>();
    if (_controller) _controller->SelectedShape.Subscribe({this, &KPGameShape::OnShapeChosen});
    if (pizza)
        pizza->IsMakeShapeDone.Subscribe([this](bool done) {
            if (done && !IsDone.Value()) IsDone.Next(true);
        });
}

// A missing outline is not an error: the outline is then empty.
void KPGameShape::OnShapeChosen(std::string id) {
    if (!IsActive.Value()) IsActive.Next(true);
    if (srShape)
        srShape->sprite =
            Zorvel::ResourcesExt::LoadResource<Platform::Sprite>(resourcePath + "/" + id, false);
    if (_sfx) _sfx->PlaySound(sfxShow);
    Pulse(1);
}

// The release that ends a rub on the dough also arrives as a click; it is not a touch of its own.
void KPGameShape::OnPointerClick(const Platform::PointerEventData& ed) {
    if (ed.dragging) return;
    HandleTap(ed.position);
}

// Each drag event advances the rub's timer by the frame's time, so a finger held still adds nothing.
void KPGameShape::OnDrag(const Platform::PointerEventData& ed) {
    if (!CanShape()) return;
    _dragPos = ed.position;
    if (!_dragTimer) {
        _dragTimer = std::make_shared<Zorvel::Chrono::ObservableTimer>(RubTouchInterval);
        _dragTimer->OnDone += [this] {
            _dragTimer.reset();
            HandleTap(_dragPos);
        };
    }
    Platform::Runtime* world = WorldOrCurrent();
    std::shared_ptr<Zorvel::Chrono::ObservableTimer> timer = _dragTimer;
    timer->UpdateTimer(world ? world->DeltaTime() : 0);
}

void KPGameShape::HandleTap(Platform::Vec2 screenPos) {
    if (!CanShape()) return;
    Platform::Camera* camera = _gc ? _gc->renderCamera : nullptr;
    if (!camera) return;
    Platform::Vec3 world = camera->ScreenToWorldPoint({screenPos, 0});
    if (_sfx) _sfx->PlaySound(sfxRoll);
    if (_particlePool) _particlePool->Activate(particleRoll, world);
    if (pizza) pizza->MakeShape();
    OnTap.Raise(world.XY());
}

}  // namespace Kiv::Pizza
