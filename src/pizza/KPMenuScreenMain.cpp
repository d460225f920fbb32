/*
 * Sets up the play button, the fly-ins and the tappable pictures found under this object, then
 * steps them each frame from the lists kept at setup.
 */
#include "pizza/KPMenuScreenMain.h"

#include "pizza/KPMenuBtnPlay.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "pizza/KPMenuObjectTap.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPMenuScreenMain::InitScreen(KPMenuController& controller) {
    _controller = &controller;
    if (btnPlay) btnPlay->InitBtn(controller);
    _anims = Object().GetComponentsInChildren<KPMenuObjectAnimShow>(true);
    for (KPMenuObjectAnimShow* anim : _anims) anim->InitAnim(controller);
    _taps = Object().GetComponentsInChildren<KPMenuObjectTap>(true);
    // Must follow the InitAnim loop: InitTap asks whether its fly-in is flying, and before that
    // loop a picture would answer taps at once.
    for (KPMenuObjectTap* tap : _taps) tap->InitTap(controller);
}

void KPMenuScreenMain::UpdateScreen(float dt) {
    for (KPMenuObjectAnimShow* anim : _anims) anim->UpdateAnim(dt);
    for (KPMenuObjectTap* tap : _taps) tap->UpdateTap(dt);
    if (btnPlay) btnPlay->UpdateBtn(dt);
}

}  // namespace Kiv::Pizza
