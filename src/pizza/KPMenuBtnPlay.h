#pragma once

#include "input/ZTappableSpriteRenderer.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "tween/ZWiggle.h"

namespace Kiv::Pizza {

class KPMenuController;

// The menu's big play button. Once it has flown in it wiggles now and again to invite a tap; a press
// straightens it and stops the wiggle, a release on it starts the game, a release beside it lets the
// wiggle start again.
class KPMenuBtnPlay : public Zorvel::TwoDee::ZTappableSpriteRenderer {
    PLATFORM_COMPONENT(KPMenuBtnPlay, Zorvel::TwoDee::ZTappableSpriteRenderer)

    // The fly-in that brings the button in.
    KPMenuObjectAnimShow* animShow = nullptr;

    static void Fields(Platform::FieldList<KPMenuBtnPlay>& f) { f.Add("animShow", &KPMenuBtnPlay::animShow); }

    void InitBtn(KPMenuController& controller);
    void UpdateBtn(float dt);

    bool IsWiggling() const { return _wiggle.IsRunning(); }

private:
    void Shake();

    Zorvel::Tween::ZWiggle _wiggle;
};

}  // namespace Kiv::Pizza
