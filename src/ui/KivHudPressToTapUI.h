#pragma once

#include "platform/math/Vec.h"
#include "platform/ui/Image.h"
#include "ui/KivHudPressToTap.h"

namespace Kiv {

// The hold-to-activate button on a UI element: while held, a filled image grows with the countdown and
// turns from colStart to colEnd; a reset empties it.
class KivHudPressToTapUI : public KivHudPressToTap {
    PLATFORM_COMPONENT(KivHudPressToTapUI, KivHudPressToTap)

    Platform::Image* target = nullptr;
    Platform::Color colStart = Platform::Color::White();
    Platform::Color colEnd = Platform::Color::White();

    static void Fields(Platform::FieldList<KivHudPressToTapUI>& f) {
        f.Add("target", &KivHudPressToTapUI::target);
        f.Add("colStart", &KivHudPressToTapUI::colStart);
        f.Add("colEnd", &KivHudPressToTapUI::colEnd);
    }

    void InitPress(Zorvel::Core::ISceneStarter& sceneStarter) override;

private:
    void ShowProgress(float t);
};

}  // namespace Kiv
