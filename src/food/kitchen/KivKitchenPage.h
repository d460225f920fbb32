#pragma once

#include <functional>
#include <string>

#include "food/KivFoodGamePageBase.h"

namespace Kiv {
class KivHudTutorFinger;
}
namespace Zorvel::TwoDee {
class ZParticleObject;
class ZTappableSpriteRenderer;
}  // namespace Zorvel::TwoDee

namespace Kiv::Food::Kitchen {

class KivKitchenShowroom;

// A page of the kitchen showroom: one tool to try. When the tool's work is done the page says so once
// (a sound and a burst of particles where the work was) and the showroom offers the way on.
class KivKitchenPage : public KivFoodGamePageBase {
    PLATFORM_COMPONENT(KivKitchenPage, KivFoodGamePageBase)

    std::string sfxDone = "done";
    std::string particleDone = "stars";

    static void Fields(Platform::FieldList<KivKitchenPage>& f) {
        f.Add("sfxDone", &KivKitchenPage::sfxDone);
        f.Add("particleDone", &KivKitchenPage::particleDone);
    }

    bool IsDone() const { return _isDone; }

protected:
    KivKitchenShowroom* Showroom() const;
    // The showroom's finger; none when the scene has none.
    KivHudTutorFinger* Finger() const;
    // The hint is over: the child has started.
    void HideFinger() const;
    // The hint for a control to tap: the finger rests on it and pulses.
    void PulseFingerOn(Platform::Vec2 at) const;
    // Makes the control tappable: it shrinks a little while pressed, and a release on it calls onTap.
    void TapToCall(Zorvel::TwoDee::ZTappableSpriteRenderer& control, std::function<void()> onTap) const;
    // The work is done, at `where`: said once.
    void Finish(Platform::Vec2 where);
    void PlaySound(const std::string& id) const;
    // The effect played; none when there is no pool or no such effect.
    Zorvel::TwoDee::ZParticleObject* PlayParticle(const std::string& id, Platform::Vec2 where) const;

private:
    bool _isDone = false;
};

}  // namespace Kiv::Food::Kitchen
