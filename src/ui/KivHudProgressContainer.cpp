/*
 * Clones the template once for each model, keeps the clones in model order and finds them by id
 * when a fill arrives.
 */
#include "ui/KivHudProgressContainer.h"

#include "engine/SceneObjectExt.h"
#include "engine/StringExt.h"
#include "platform/scene/SceneObject.h"

namespace Kiv {

void KivHudProgressContainer::InitContainer(const std::vector<SpriteModel>& models) {
    if (!templateProgress) return;
    for (const SpriteModel& model : models) {
        auto* item = Zorvel::SceneObjectExt::Clone<KivHudProgress>(templateProgress->Object(), &Object());
        if (!item) continue;
        item->Object().SetActive(true);
        item->InitProgress(model, 0);
        // The model is captured by value because the subscription outlives this loop; a later
        // SetModel on the item does not change what OnComplete reports.
        item->IsComplete.Subscribe([this, model](bool complete) {
            if (complete) OnComplete.Raise(model);
        });
        _progressBtns.push_back(item);
    }
}

// Without a template the list stays empty, so this returns false.
bool KivHudProgressContainer::Fill(std::string_view id, float amount) {
    for (KivHudProgress* item : _progressBtns) {
        if (!Zorvel::StringExt::CompareStandard(item->Id(), id)) continue;
        item->Fill(amount);
        return true;
    }
    return false;
}

}  // namespace Kiv
