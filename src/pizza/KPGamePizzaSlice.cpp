/*
 * Draws one cut line by raising the fill value of its own material from 0 to 1. InitSlice has to
 * run first: it makes the material and hides the object. Slice then shows the object and starts a
 * tween, which moves on only through the frame times given to UpdateSlice.
 */
#include "pizza/KPGamePizzaSlice.h"

#include <string>

#include "pizza/KPGamePizzaSliceGroup.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

namespace {

const std::string FillKey(KPGamePizzaSlice::MatFillKey);

}  // namespace

void KPGamePizzaSlice::InitSlice(KPGamePizzaSliceGroup& controller) {
    _controller = &controller;
    _renderer = Object().GetComponent<Platform::SpriteRenderer>();
    if (!_renderer) Platform::Log::ErrorOnce("pizza slice " + Object().Path() + " has no sprite renderer");
    // A copy for each slice, so that filling one line leaves the others built from the group's
    // material as they are.
    _mat = controller.fillMaterial
               ? std::make_shared<Platform::Material>(*controller.fillMaterial)
               : std::make_shared<Platform::Material>(std::string(Platform::Material::FillShader));
    if (_renderer) _renderer->SetMaterial(_mat);
    SetFill(0);
    Object().SetActive(false);
}

void KPGamePizzaSlice::Slice(float delay) {
    if (!_controller) return;
    Object().SetActive(true);
    _twSlice.emplace(0.f, 1.f, _controller->durationSlice, delay);
    _twSlice->OnLerp += [this](float fill) { SetFill(fill); };
    _twSlice->OnDone += [this] { _twSlice.reset(); };
}

void KPGamePizzaSlice::UpdateSlice(float dt) {
    if (_twSlice) _twSlice->Run(dt);
}

float KPGamePizzaSlice::Fill() const {
    return _mat ? _mat->GetFloat(FillKey) : 0;
}

void KPGamePizzaSlice::SetFill(float fill) {
    if (_mat) _mat->SetFloat(FillKey, fill);
}

}  // namespace Kiv::Pizza
