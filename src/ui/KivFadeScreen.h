#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "tween/InterpolationFloat.h"
#include "ui/ZScreen.h"

namespace Kiv {

// A screen that fades in and out over `durationFade` seconds: its UI through a canvas group, its sprites
// through their colour. While it fades it is in transition, so its manager takes no other switch.
class KivFadeScreen : public Zorvel::UI::ZScreen {
    PLATFORM_COMPONENT(KivFadeScreen, Zorvel::UI::ZScreen)

    Platform::CanvasGroup* canvasGroup = nullptr;
    float durationFade = 0.25f;

    static void Fields(Platform::FieldList<KivFadeScreen>& f) {
        f.Add("canvasGroup", &KivFadeScreen::canvasGroup);
        f.Add("durationFade", &KivFadeScreen::durationFade);
    }

    void SetShow(bool flag, std::function<void()> onDone) override;
    void InitScreen(Zorvel::Core::ISceneStarter& sceneStarter,
                    Zorvel::UI::ZScreenManager& controller) override;
    void UpdateScreen(float dt) override;

private:
    void SetAlpha(float alpha);

    std::optional<Zorvel::Tween::InterpolationFloat> _twFade;
    // Each sprite with its own alpha, which the fade multiplies.
    std::vector<std::pair<Platform::SpriteRenderer*, float>> _sprites;
    float _alpha = 1;
};

}  // namespace Kiv
