/*
 * Runs a sauce brush that must be dipped before it can be dragged. Dip moves the brush up and
 * down, loads the tip with colour and then enables dragging; from then on each drag report paints
 * the sauce at the tip, and the end of the drag closes the stroke. Dipping and wiggling share the
 * single swing in _pingPong, which UpdateGameObject advances.
 */
#include "pizza/KPGameBrush.h"

#include "audio/ZSfxManager.h"
#include "engine/SpriteRendererExtensions.h"
#include "engine/TransformExt.h"
#include "engine/ZParticleObject.h"
#include "engine/ZParticlePool.h"
#include "food/KivFoodGameController.h"
#include "pizza/KPGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPGameBrush::InitGameObject(Food::KivFoodGameController& gc) {
    KivFoodGameDraggable::InitGameObject(gc);
    // Dragging stays off until the dip is finished, so a dry brush cannot paint.
    SetDisabled(true);
    if (!srPaint || !pizzaSauce)
        Platform::Log::ErrorOnce("brush " + Object().Path() + " needs its srPaint and pizzaSauce to paint");
    _controller = gc.As<KPGameController>();
    if (_controller) {
        // The current colour is read here and later choices come through the subscription, which
        // also repaints the tip.
        _sauceColor = _controller->SelectedSauceColor.Value();
        _controller->SelectedSauceColor.Subscribe([this](Platform::Color c) {
            _sauceColor = c;
            ShowPaint();
        });
    }
    ShowPaint();
    OnDragging += [this] { OnPaint(); };
    OnEndDrag += [this] {
        if (pizzaSauce) pizzaSauce->PaintEnd();
    };
}

void KPGameBrush::UpdateGameObject(float dt) {
    KivFoodGameDraggable::UpdateGameObject(dt);
    if (_pingPong) _pingPong->Update(dt);
}

void KPGameBrush::Dip(std::function<void()> onDone) {
    // Both ends are fixed from where the brush stands now, so a swing value of 0 is this height
    // and 1 is DipDepth below it.
    Platform::Vec2 top = GetTransform().Position().XY();
    Platform::Vec2 bottom = top - Platform::Vec2(0, DipDepth);
    Swing(
        DipSwings,
        [this, top, bottom](float t) {
            Zorvel::TransformExt::SetPos(GetTransform(), Platform::Vec2::Lerp(top, bottom, t));
        },
        [this] {
            if (_sfx) _sfx->PlaySound(sfxDip);
            // Each turn loads an equal share: if DipSwings were 4, every turn would add 0.25.
            _fill += 1.f / DipSwings;
            ShowPaint();
        },
        [this, bottom, onDone] {
            // Sets the resting place exactly, whatever value the last swing step gave, before the
            // brush is handed to the player.
            Zorvel::TransformExt::SetPos(GetTransform(), bottom);
            SetDisabled(false);
            if (onDone) onDone();
        });
}

// The tip shows the sauce colour, all four components, as far as the dip has loaded it: before the
// dip the brush is dry, whatever colour the sauce has been given meanwhile.
void KPGameBrush::ShowPaint() {
    if (!srPaint) return;
    Platform::Color c = _sauceColor;
    // Scales the sauce's own alpha instead of replacing it: an alpha of 0.8 at a fill of 0.5 shows
    // as 0.4.
    c.a *= _fill;
    srPaint->color = c;
}

void KPGameBrush::OnPaint() {
    if (!srPaint) return;
    // Painting follows the tip's world position, not the brush's own origin or the finger.
    Platform::Vec2 at = srPaint->GetTransform().Position().XY();
    if (_sfx) _sfx->PlaySoundIfNotPlaying(sfxPaint);
    // The drip is the sauce's own colour (a pooled copy emits only from the next frame on).
    Zorvel::TwoDee::ZParticleObject* drip =
        _particlePool ? _particlePool->Activate(particlePaint, {at, 0}) : nullptr;
    if (drip && drip->Particle()) drip->Particle()->startColor = _sauceColor;
    // Drag reports keep coming, so a new wiggle starts only when none is running; otherwise each
    // report would restart it from its first angle.
    if (!_pingPong) Wiggle();
    if (pizzaSauce) pizzaSauce->Paint(at);
}

void KPGameBrush::Wiggle() {
    Swing(WiggleSwings,
          [this](float t) {
              // Maps 0 to -WiggleAngle, 0.5 to upright and 1 to +WiggleAngle.
              if (srTool)
                  Zorvel::SpriteRendererExtensions::SetRotation(*srTool, -WiggleAngle + 2 * WiggleAngle * t);
          },
          {}, {});
}

void KPGameBrush::Swing(int count, std::function<void(float)> onValue, std::function<void()> onTurn,
                        std::function<void()> onDone) {
    // Numbers the swings so that one which finishes clears _pingPong only if no newer swing has
    // begun; otherwise it would discard its successor.
    const unsigned id = ++_swingId;
    _pingPong.emplace(0.f, 1.f, SwingDuration, count);
    _pingPong->Current += std::move(onValue);
    // Wiggle passes empty functions, and calling an empty std::function throws, so these are
    // tested before use.
    if (onTurn) _pingPong->OnSwitch += std::move(onTurn);
    _pingPong->OnDone += [this, id, onDone] {
        if (id == _swingId) _pingPong.reset();
        if (onDone) onDone();
    };
}

}  // namespace Kiv::Pizza
