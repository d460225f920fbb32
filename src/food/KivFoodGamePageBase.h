#pragma once

#include <string>

#include "food/IGameObject.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Zorvel::Audio {
class ZSfxManager;
}
namespace Kiv {
class KivAnalyticsSystem;
}

namespace Kiv::Food {

// One stage of a food game, on the scene object that holds the stage's content. It is hidden once
// initialised, shown by the controller when its turn comes, and hidden again when the game moves on.
// A page ends itself with Skip (or the controller's NextPage) when its work is over.
class KivFoodGamePageBase : public Platform::Component, public IGameObject {
    PLATFORM_COMPONENT(KivFoodGamePageBase, Platform::Component)

    std::string id;
    // Initialised and updated, but never shown by the controller.
    bool isIgnored = false;

    static void Fields(Platform::FieldList<KivFoodGamePageBase>& f) {
        f.Add("id", &KivFoodGamePageBase::id);
        f.Add("isIgnored", &KivFoodGamePageBase::isIgnored);
    }

    KivFoodGameController* GameController() const { return _gameController; }
    KivAnalyticsSystem* Analytics() const { return _analytics; }

    virtual void Skip();
    virtual void OnShow();
    virtual void OnHide();
    void PreInitGameObject(KivFoodGameController& gc) override;
    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

protected:
    // A hint: after a second the tutor finger glides from `from` to `to` on a curve bent by `control`,
    // fading out; with isRepeat it starts again at the end, until the finger is reset.
    void MoveFinger(Platform::Vec2 from, Platform::Vec2 to, Platform::Vec2 control, bool isRepeat = true);

    Zorvel::Audio::ZSfxManager* _sfx = nullptr;

private:
    KivFoodGameController* _gameController = nullptr;
    KivAnalyticsSystem* _analytics = nullptr;
};

}  // namespace Kiv::Food
