/*
 * Plays the pour on separate tweens: a Lerp that times the whole of it, an optional drop of the
 * liquid and an optional jitter of the container. OnPourBegin starts them and the per-frame update
 * advances them; the end of the Lerp alone reports the pour as done, without waiting for the other
 * two.
 */
#include "food/KivFoodGamePourable.h"

#include <cmath>
#include <vector>

#include "engine/TransformExt.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Kiv::Food {

namespace {

// Ten or eleven jitter steps of a hundredth of a second each.
constexpr int JitterStepsMin = 10;
constexpr int JitterStepsMax = 11;
constexpr float JitterStep = 0.01f;
constexpr float NoDrop = 1e-5f;

}  // namespace

void KivFoodGamePourable::UpdateGameObject(float dt) {
    KivFoodGamePourableBase::UpdateGameObject(dt);
    if (_twLiquid) _twLiquid->Run(dt);
    // Hides the base's member of the same name, so the base update does not advance this one.
    if (_shaker) _shaker->Update(dt);
}

void KivFoodGamePourable::OnPourBegin() {
    if (shakeOffset.x != 0 || shakeOffset.y != 0) Jitter();
    if (content && sprStartPour) content->sprite = sprStartPour;
    if (liquid) liquid->Object().SetActive(true);
    if (liquidDropOffsetY > 0) DropLiquid();
    // DropLiquid writes the alpha of a falling liquid, so the Lerp below must leave that one
    // alone.
    const bool fades = std::abs(liquidDropOffsetY) < NoDrop;
    // With pouringDuration 0.8 it waits 0.8 s, runs another 0.8 s and ends the pour at 1.6 s, even
    // when there is no liquid to fade.
    Lerp(
        1, 0, Zorvel::Tween::Timing(pouringDuration, pouringDuration),
        [this, fades](float a) {
            if (fades && liquid) liquid->color.a = a;
        },
        [this] { OnPourDone(true); });
}

void KivFoodGamePourable::Jitter() {
    Platform::Runtime* world = WorldOrCurrent();
    if (!world) return;
    Platform::RandomSource& random = world->Random();
    // The integer upper bound is exclusive, so + 1 lets 11 come up.
    const int count = random.Range(JitterStepsMin, JitterStepsMax + 1);
    std::vector<Platform::Vec2> offsets;
    for (int i = 0; i < count; ++i)
        offsets.emplace_back(shakeOffset.x * random.Range(-1.f, 1.f),
                             shakeOffset.y * random.Range(-1.f, 1.f));
    _shaker.emplace(
        Zorvel::Tween::ZTweenFactory::ShakeMove(GetTransform().Position().XY(), JitterStep, offsets));
    _shaker->OnLerp += [this](Platform::Vec2 p) { Zorvel::TransformExt::SetPos(GetTransform(), p); };
    _shaker->OnDone += [this] { _shaker.reset(); };
}

void KivFoodGamePourable::DropLiquid() {
    if (!liquid) return;
    Platform::Transform& t = liquid->GetTransform();
    const Platform::Vec2 from = t.Position().XY();
    const Platform::Vec2 to = from - Platform::Vec2(0, liquidDropOffsetY);
    _twLiquid.emplace(Zorvel::Tween::Timing(LiquidDropDuration), 0.f, 1.f, true);
    // Halfway, at k = 0.5, a drop of 2 has sunk 1 unit, alpha is 0.5 and the turn is 15 degrees.
    _twLiquid->OnLerp += [this, from, to](float k) {
        Platform::Transform& lt = liquid->GetTransform();
        Zorvel::TransformExt::SetPos(lt, from + (to - from) * k);
        liquid->color.a = 1 - k;
        Zorvel::TransformExt::SetRotation(lt, LiquidDropTurn * k);
    };
    _twLiquid->OnDone += [this] { _twLiquid.reset(); };
}

}  // namespace Kiv::Food
