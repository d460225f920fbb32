/*
 * Slides, rocks and delays a button through three optional slots, each advanced by
 * UpdateGameObject and empty when idle. Show reaches SetShow at once or by way of Wait, and
 * filling a slot again drops what it held together with its end action. Taps go through btn, whose
 * listeners OnTap clears before adding its own.
 */
#include "food/KivFoodGameButton.h"

#include "audio/ZSfxManager.h"
#include "engine/TransformExt.h"
#include "food/KivFoodGameController.h"
#include "platform/core/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Food {

namespace {

// The slide bends a little off the straight line: from a tenth of the way, 10 units right and down.
constexpr float ControlT = 0.1f;
constexpr Platform::Vec2 ControlOffset{10, -10};

}  // namespace

void KivFoodGameButton::PreInitGameObject(KivFoodGameController&) {}

void KivFoodGameButton::InitGameObject(KivFoodGameController& gc) {
    // Null for an object with a plain transform; SetShow then switches it on or off at once
    // instead of sliding it.
    _rt = dynamic_cast<Platform::RectTransform*>(&GetTransform());
    _sfx = gc.Sfx();
    if (!_rt)
        Platform::Log::ErrorOnce("game button " + Object().Path() + " is not a UI element: it cannot slide");
    if (!btn)
        Platform::Log::ErrorOnce("game button " + Object().Path() +
                                 " has no button (btn): it cannot be tapped");
}

void KivFoodGameButton::UpdateGameObject(float dt) {
    if (_bezier) _bezier->Update(dt);
    if (_pingPong) _pingPong->Update(dt);
    if (_delay) _delay->UpdateTimer(dt);
}

KivFoodGameButton& KivFoodGameButton::Show(bool flag, Action onDone, float delay) {
    if (delay > 0) {
        Wait(delay, [this, flag, onDone] { SetShow(flag, onDone); });
    } else {
        // An immediate Show does not use the timer slot, so a wait already under way keeps
        // running.
        SetShow(flag, std::move(onDone));
    }
    return *this;
}

void KivFoodGameButton::Wait(float delay, Action then) {
    _delay.emplace(delay);
    _delay->OnDone += [this, then] {
        _delay.reset();
        then();
    };
}

void KivFoodGameButton::SetShow(bool flag, Action onDone) {
    // Switched on before the slide so that it is seen coming in; hiding waits until the slide has
    // ended.
    if (flag) Object().SetActive(true);
    if (!_rt) {
        Object().SetActive(flag);
        if (onDone) onDone();
        return;
    }
    // Starting from the present position lets a slide be reversed halfway without a jump.
    const Platform::Vec2 from = _rt->anchoredPosition;
    const Platform::Vec2 to = flag ? showPos : hidePos;
    // A slide from (0, 0) to (100, 0) gets its control point at (10, 0) + (10, -10) = (20, -10).
    const Platform::Vec2 control = Platform::Vec2::Lerp(from, to, ControlT) + ControlOffset;
    // Replacing a running slide drops its end action.
    _bezier.emplace(from, to, control, durationMove, 0.f);
    _bezier->Cur += [this](Platform::Vec2 p) { _rt->anchoredPosition = p; };
    _bezier->OnDone += [this, flag, onDone] {
        _bezier.reset();
        Object().SetActive(flag);
        if (onDone) onDone();
    };
}

KivFoodGameButton& KivFoodGameButton::ShowThenOnTap(Action onTap) {
    // Earlier tap listeners stay in force until the slide ends. If another slide replaces this
    // one, onTap is not installed.
    return Show(true, [this, onTap] { OnTap(onTap); });
}

KivFoodGameButton& KivFoodGameButton::OnTap(Action onTap) {
    // This clears the whole click list of btn, including listeners that other code added.
    RemoveTapListeners();
    if (btn) {
        btn->onClick += [this, onTap] {
            // The sound system and name are read at the tap, so OnTap may be called before
            // InitGameObject. An empty onTap still leaves the sound.
            if (_sfx && !sfxTap.empty()) _sfx->PlaySound(sfxTap);
            if (onTap) onTap();
        };
    }
    return *this;
}

KivFoodGameButton& KivFoodGameButton::RemoveTapListeners() {
    if (btn) btn->onClick.Clear();
    return *this;
}

KivFoodGameButton& KivFoodGameButton::RemoveTapListenersAndHide(Action onDone) {
    // Listeners go first, so a tap during the slide out has no effect.
    RemoveTapListeners();
    return Show(false, std::move(onDone));
}

KivFoodGameButton& KivFoodGameButton::Shake(int loopCount, float duration, float rotation, Action onDone) {
    Zorvel::Tween::PingPongOptions options;
    options.From = -rotation;
    options.To = rotation;
    options.Duration = duration;
    options.Count = loopCount;
    const unsigned id = ++_shakeId;
    _pingPong.emplace(0.f, options);
    _pingPong->Current +=
        [this](float degrees) { Zorvel::TransformExt::SetRotation(GetTransform(), degrees); };
    _pingPong->OnDone += [this, id, onDone] {
        if (onDone) onDone();
        // onDone may have started the next shake, which must go on.
        if (id == _shakeId) _pingPong.reset();
    };
    return *this;
}

KivFoodGameButton& KivFoodGameButton::ShakeInfinitely(float duration, float rotation, float delay) {
    // Each round waits, swings once and starts the next round from the swing's end action. With
    // delay 1 and duration 0.5, swings therefore begin about 1.5 seconds apart. Whatever replaces
    // the wait or the swing drops that link and ends the chain.
    Wait(delay, [this, duration, rotation, delay] {
        Shake(1, duration, rotation,
              [this, duration, rotation, delay] { ShakeInfinitely(duration, rotation, delay); });
    });
    return *this;
}

}  // namespace Kiv::Food
