/*
 * Fades the filled picture with a tween that UpdateBullet advances. The filled flag changes as
 * soon as a fade is asked for, while the picture follows over the duration.
 */
#include "ui/KivHudBullet.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Kiv {

KivHudBullet& KivHudBullet::Init(KivHudBulletContainer& container) {
    _container = &container;
    return *this;
}

KivHudBullet& KivHudBullet::Show(bool flag) {
    Object().SetActive(flag);
    if (!flag) SetAlpha(0);
    return *this;
}

KivHudBullet& KivHudBullet::Fill(bool flag, float duration) {
    _filled = flag;
    // A filling picture must be enabled before its fade to be seen; an emptying one stays enabled
    // until its fade ends.
    if (flag && imgFilled) imgFilled->enabled = true;
    _twFill.emplace(flag ? 0.f : 1.f, flag ? 1.f : 0.f, duration);
    _twFill->OnLerp.Add([this](float alpha) { SetAlpha(alpha); });
    _twFill->OnDone.Add([this, flag] {
        if (imgFilled) imgFilled->enabled = flag;
        _twFill.reset();
    });
    return *this;
}

KivHudBullet& KivHudBullet::Clear() {
    // The fade goes first, or its next step would overwrite the alpha set below.
    _twFill.reset();
    _filled = false;
    SetAlpha(0);
    if (imgFilled) imgFilled->enabled = false;
    return *this;
}

void KivHudBullet::UpdateBullet(float dt) {
    if (_twFill) _twFill->Run(dt);
}

void KivHudBullet::SetAlpha(float alpha) {
    if (imgFilled) imgFilled->color.a = alpha;
}

}  // namespace Kiv
