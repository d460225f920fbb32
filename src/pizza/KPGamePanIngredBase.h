#pragma once

#include <functional>
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Kiv::Pizza {

class KPGamePan;

// One sauce ingredient in the pan, cloned from the pan's template: it takes the picture named by its id
// from `resourcePath` and stays hidden until it is animated into the pan (how, the derived class says).
class KPGamePanIngredBase : public Platform::Component {
    PLATFORM_COMPONENT(KPGamePanIngredBase, Platform::Component)

    // The folder of the ingredient pictures.
    std::string resourcePath;

    static void Fields(Platform::FieldList<KPGamePanIngredBase>& f) {
        f.Add("resourcePath", &KPGamePanIngredBase::resourcePath);
    }

    const std::string& Id() const { return _id; }
    Platform::SpriteRenderer* Renderer() const { return _renderer; }

    // Shows the ingredient and brings it into the pan; onDone when it is there.
    virtual void AnimateToPan(std::function<void()> onDone) = 0;
    virtual void Init(KPGamePan& pan, std::string id);
    void SetAlpha(float a);

protected:
    KPGamePan* _pan = nullptr;
    Platform::SpriteRenderer* _renderer = nullptr;

private:
    std::string _id;
};

}  // namespace Kiv::Pizza
