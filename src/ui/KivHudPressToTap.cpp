/*
 * Turns pointer events into a timed hold. A press creates the timer, UpdatePress advances it, and
 * the presence of the timer is the whole held state, so running to the end and Reset both drop it.
 * A release after a completed hold still goes through Reset, so OnReset can follow OnTap.
 */
#include "ui/KivHudPressToTap.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "engine/ISceneStarter.h"
#include "engine/TransformExt.h"
#include "engine/ZEngine.h"

namespace Kiv {

void KivHudPressToTap::InitPress(Zorvel::Core::ISceneStarter& sceneStarter) {
    Zorvel::Core::ZEngine* engine = sceneStarter.Engine();
    auto* audio = engine ? engine->GetSystem<Zorvel::Audio::ZAudioSystem>(false) : nullptr;
    _sfx = audio ? audio->GetManager<Zorvel::Audio::ZSfxManager>() : nullptr;
}

void KivHudPressToTap::UpdatePress(float dt) {
    if (_timer) _timer->UpdateTimer(dt);
}

void KivHudPressToTap::OnPointerDown(const Platform::PointerEventData&) {
    SetScale(scaleStart);
    if (_sfx && !sfxPress.empty()) _sfx->PlaySound(sfxPress);
    _timer.emplace(durationPress);
    _timer->Progress.Add([this](float t) { Progress.Raise(t); });
    // The timer has let go of itself before its end callbacks run, so dropping it here is safe.
    _timer->OnDone.Add([this] {
        // Cleared before OnTap is raised, so its listeners already read IsHeld() as false.
        _timer.reset();
        OnTap.Raise();
    });
}

void KivHudPressToTap::OnPointerUp(const Platform::PointerEventData&) {
    Reset();
}

void KivHudPressToTap::OnPointerExit(const Platform::PointerEventData&) {
    Reset();
}

// Does not ask whether a press is under way: OnReset is raised on every call.
void KivHudPressToTap::Reset() {
    _timer.reset();
    OnReset.Raise();
    SetScale(scaleEnd);
    if (_sfx && !sfxPress.empty()) _sfx->StopAudioByName(sfxPress);
}

void KivHudPressToTap::SetScale(float scale) {
    Zorvel::TransformExt::Scale(GetTransform(), scale);
}

}  // namespace Kiv
