/*
 * Mirrors the progress of the hold in the fill and colour of an image, and skips the drawing when
 * there is no target.
 */
#include "ui/KivHudPressToTapUI.h"

#include "platform/ui/Image.h"

namespace Kiv {

void KivHudPressToTapUI::InitPress(Zorvel::Core::ISceneStarter& sceneStarter) {
    KivHudPressToTap::InitPress(sceneStarter);
    if (target) target->fillAmount = 0;
    Progress.Add({this, &KivHudPressToTapUI::ShowProgress});
    OnReset.Add([this] {
        // The colour keeps its last blend until the next progress report.
        if (target) target->fillAmount = 0;
    });
}

void KivHudPressToTapUI::ShowProgress(float t) {
    if (!target) return;
    target->fillAmount = t;
    target->color = Platform::Color::Lerp(colStart, colEnd, t);
}

}  // namespace Kiv
