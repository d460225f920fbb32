/*
 * Turns a tap into a bite: the screen point becomes a world point, is tested against the sprite
 * bounds and goes to Bite, which plays the effects, starts the jitter and places a mask.
 * _biteObjects holds the masks in use, the template first, and grows only when no earlier bite is
 * near enough to reuse. The jitter advances only through UpdateGameObject.
 */
#include "food/KivFoodGameBiteable.h"

#include "audio/ZSfxManager.h"
#include "engine/Print.h"
#include "engine/SceneObjectExt.h"
#include "engine/TransformExt.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

void KivFoodGameBiteable::PreInitGameObject(KivFoodGameController&) {}

void KivFoodGameBiteable::InitGameObject(KivFoodGameController& gc) {
    _gc = &gc;
    _sfx = gc.Sfx();
    _particlePool = gc.ParticlePool();
    std::string path = Object().Path();
    if (!template_)
        Platform::Log::ErrorOnce("biteable " + path + ": no bite mask template, so bites leave no hole");
    if (srBounds.empty())
        Platform::Log::ErrorOnce("biteable " + path + ": no srBounds, so nothing can be bitten");
}

void KivFoodGameBiteable::UpdateGameObject(float dt) {
    if (_shaker) _shaker->Update(dt);
}

void KivFoodGameBiteable::OnPointerClick(const Platform::PointerEventData& eventData) {
    if (!IsEnabled.Value()) return;
    const Platform::Camera* camera = _gc && _gc->renderCamera ? _gc->renderCamera : Platform::Camera::Main();
    if (!camera) return;
    Platform::Vec2 p = camera->ScreenToWorldPoint({eventData.position, 0}).XY();
    if (IsInBounds(p)) Bite(p);
}

bool KivFoodGameBiteable::IsInBounds(Platform::Vec2 p) const {
    for (const Platform::SpriteRenderer* sr : srBounds) {
        if (!sr) continue;
        Platform::Bounds box = sr->Bounds();
        // The point borrows the box's own centre depth, so only x and y decide the hit.
        if (box.Contains({p, box.center.z})) return true;
    }
    return false;
}

// Only OnPointerClick checks IsEnabled and the bounds; a direct call bites wherever it is told to.
void KivFoodGameBiteable::Bite(Platform::Vec2 pos) {
    if (_particlePool) _particlePool->Activate(particleBite, {pos, 0});
    if (_sfx) _sfx->PlaySound(sfxBite);
    Shake();
    // A reused mask is moved as well, so an enlarged bite ends up centred on the latest tap.
    if (Platform::SpriteMask* mask = ChooseMask(pos)) {
        Zorvel::TransformExt::SetPos(mask->GetTransform(), pos);
        mask->Object().SetActive(true);
    }
    // The number counts masks, not taps: with a template set, three taps on one spot raise 1 each
    // time.
    OnBite.Raise(static_cast<int>(_biteObjects.size()));
}

// Two or three random steps away from where the target rests, then back there. A jitter that
// replaces one under way goes round the same rest, so the target never drifts.
void KivFoodGameBiteable::Shake() {
    if (!shakeTarget) return;
    // No sequence means the target stands still, so only then can its position be read as the
    // rest.
    if (!_shaker) _shakeRest = shakeTarget->Position().XY();
    Platform::Runtime* world = WorldOrCurrent();
    if (!world) return;
    Platform::RandomSource& random = world->Random();
    int count = random.Range(2, 4);
    std::vector<Platform::Vec2> offsets;
    // With the default shakeOffset of 0.1, a step lands at most 0.1 units from the rest on either
    // axis.
    for (int i = 0; i < count; ++i)
        offsets.emplace_back(shakeOffset.x * random.Range(-1.f, 1.f),
                             shakeOffset.y * random.Range(-1.f, 1.f));
    _shaker.emplace(Zorvel::Tween::ZTweenFactory::ShakeMove(_shakeRest, ShakeStep, offsets));
    _shaker->OnLerp += [this](Platform::Vec2 p) { Zorvel::TransformExt::SetPos(*shakeTarget, p); };
    _shaker->OnDone += [this] { _shaker.reset(); };
}

Platform::SpriteMask* KivFoodGameBiteable::ChooseMask(Platform::Vec2 pos) {
    if (!template_) return nullptr;
    if (_biteObjects.empty()) {
        Randomise(*template_);
        _biteObjects.push_back(template_);
        return template_;
    }
    // The oldest mask within reach wins, even if a later one is nearer. With masks at x 0 and 0.5,
    // a tap at 0.3 reuses the first. A distance of exactly 0.4 is already too far.
    for (Platform::SpriteMask* mask : _biteObjects) {
        if (Platform::Vec2::Distance(mask->GetTransform().Position().XY(), pos) >= RecycleDistance) continue;
        Zorvel::Print::Log("recycle from cur bite");
        Platform::Transform& t = mask->GetTransform();
        Platform::Vec3 s = t.LocalScale();
        // Growth adds up: a mask at scale 1 that is reused twice reaches 1.4. Its rotation stays
        // as it was.
        t.SetLocalScale({s.x + RecycleGrowth, s.y + RecycleGrowth, s.z});
        return mask;
    }
    // The template is itself the first bite and may have grown since, so Randomise sets the
    // clone's scale outright instead of multiplying it.
    auto* clone = Zorvel::SceneObjectExt::Clone<Platform::SpriteMask>(template_->Object(),
                                                                      template_->Object().Parent());
    if (!clone) return nullptr;
    Randomise(*clone);
    _biteObjects.push_back(clone);
    return clone;
}

void KivFoodGameBiteable::Randomise(Platform::SpriteMask& mask) {
    Platform::Transform& t = mask.GetTransform();
    float scale = rangeScale.GetRand();
    t.SetLocalScale({scale, scale, t.LocalScale().z});
    t.SetLocalRotation(rangeRotation.GetRand());
}

}  // namespace Kiv::Food
