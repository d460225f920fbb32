#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ZTaskQueue.h"
#include "tween/InterpolationFloat.h"

namespace Platform {
class CanvasGroup;
}

namespace Kiv {

// The engine system through which every scene change goes: it fades its cover in, runs the queued
// tasks (the last of which loads the new scene), and fades the cover out over the new scene once all
// tasks are done. The cover is inactive while nothing loads.
class KivSceneLoader : public Zorvel::Tasks::ZTaskQueue {
    PLATFORM_COMPONENT(KivSceneLoader, Zorvel::Tasks::ZTaskQueue)

    static constexpr float FadeDuration = 0.5f;
    // During a fade the cover is fully opaque above this value.
    static constexpr float OpaqueAbove = 0.9f;

    Platform::CanvasGroup* canvasGroup = nullptr;

    static void Fields(Platform::FieldList<KivSceneLoader>& f);

    void Load(std::vector<Task> tasks) override;
    void InitSystem() override;
    void UpdateSystem(float dt) override;

    void InitLerp(float from, float to, std::function<void()> callback);
    void Hide();

    bool IsFading() const { return _lerp && _lerp->IsPlaying(); }

private:
    void OnProgress(std::optional<Zorvel::CapacityData> progress);
    void SetAlpha(float cur);

    std::optional<Zorvel::Tween::InterpolationFloat> _lerp;
    std::vector<Task> _tasksAfterCover;
};

}  // namespace Kiv
