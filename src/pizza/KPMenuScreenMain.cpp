#include "pizza/KPMenuScreenMain.h"

#include "pizza/KPMenuBtnPlay.h"
#include "pizza/KPMenuObjectAnimShow.h"
#include "platform/scene/SceneObject.h"

namespace Kiv::Pizza {

void KPMenuScreenMain::InitScreen(KPMenuController& controller) {
    _controller = &controller;
    if (btnPlay) btnPlay->InitBtn(controller);
    _anims = Object().GetComponentsInChildren<KPMenuObjectAnimShow>(true);
    for (KPMenuObjectAnimShow* anim : _anims) anim->InitAnim(controller);
}

void KPMenuScreenMain::UpdateScreen(float dt) {
    for (KPMenuObjectAnimShow* anim : _anims) anim->UpdateAnim(dt);
    if (btnPlay) btnPlay->UpdateBtn(dt);
}

}  // namespace Kiv::Pizza
