#pragma once

#include <string_view>
#include <vector>

#include "engine/CallbackList.h"
#include "platform/scene/Component.h"
#include "ui/KivHudProgress.h"
#include "ui/SpriteModel.h"

namespace Kiv {

// A row of progress items, one per picture, cloned from a template under the container. An item's owner
// marks it complete; the container then raises OnComplete with the item's picture.
class KivHudProgressContainer : public Platform::Component {
    PLATFORM_COMPONENT(KivHudProgressContainer, Platform::Component)

    CallbackList<const SpriteModel&> OnComplete;
    KivHudProgress* templateProgress = nullptr;

    static void Fields(Platform::FieldList<KivHudProgressContainer>& f) {
        f.Add("templateProgress", &KivHudProgressContainer::templateProgress);
    }

    void InitContainer(const std::vector<SpriteModel>& models);
    // Fills the first item of that id (trimmed and lower-cased); false when there is none.
    bool Fill(std::string_view id, float amount);
    const std::vector<KivHudProgress*>& Items() const { return _progressBtns; }

private:
    std::vector<KivHudProgress*> _progressBtns;
};

}  // namespace Kiv
