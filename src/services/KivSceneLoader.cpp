/*
 * Wraps a task queue in a fading cover. Load shows the cover and holds the tasks back until the
 * fade in ends, then passes them to the queue; once progress is reported full, the cover fades out
 * and is deactivated. Both fades share one tween, so starting one replaces the other along with
 * its callback.
 */
#include "services/KivSceneLoader.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Kiv {

void KivSceneLoader::Fields(Platform::FieldList<KivSceneLoader>& f) {
    f.Add("canvasGroup", &KivSceneLoader::canvasGroup);
}

void KivSceneLoader::InitSystem() {
    ZTaskQueue::InitSystem();
    Object().SetActive(false);
    Progress().Subscribe({this, &KivSceneLoader::OnProgress});
}

void KivSceneLoader::OnProgress(std::optional<Zorvel::CapacityData> progress) {
    // An empty progress value leaves the cover as it is, just like an unfinished one.
    if (progress && progress->IsFull()) Hide();
}

void KivSceneLoader::UpdateSystem(float dt) {
    ZTaskQueue::UpdateSystem(dt);
    if (_lerp) _lerp->Run(dt);
}

void KivSceneLoader::Load(std::vector<Task> tasks) {
    Object().SetActive(true);
    _tasksAfterCover = std::move(tasks);
    InitLerp(0, 1, [this] { AddTasks(std::move(_tasksAfterCover)); });
}

void KivSceneLoader::InitLerp(float from, float to, std::function<void()> callback) {
    using Zorvel::Tween::Easing;
    const Easing easing = to > 0 ? Easing::OutExpo : Easing::InExpo;
    _lerp.emplace(Zorvel::Tween::Timing(FadeDuration, 0.f, easing), from, to, true);
    _lerp->OnLerp.Add({this, &KivSceneLoader::SetAlpha});
    _lerp->OnDone.Add([callback = std::move(callback)] {
        if (callback) callback();
    });
    // The cover shows its starting alpha from this frame on, not whatever it was left at.
    SetAlpha(from);
}

void KivSceneLoader::SetAlpha(float cur) {
    // 0.95 shows as 1, while 0.9 itself stays 0.9.
    if (canvasGroup) canvasGroup->alpha = cur > OpaqueAbove ? 1.f : cur;
}

void KivSceneLoader::Hide() {
    InitLerp(1, 0, [this] { Object().SetActive(false); });
}

}  // namespace Kiv
