#pragma once

#include <array>
#include <string_view>

#include "platform/core/InstanceList.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<std::string_view, 2> names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

// The root of a UI tree, drawn over the world. A root canvas (one with no canvas above it) covers the
// screen: its RectTransform becomes the screen's rectangle in screen pixels (origin bottom left), scaled
// so that UI laid out for `referenceResolution` fits, blending between fitting the width (0) and the
// height (1) by `matchWidthOrHeight`. It lays itself out again whenever the screen size changes.
// Canvases draw in order of `sortingOrder`, then hierarchy order. The object needs a "rect".
class Canvas : public Component {
    PLATFORM_COMPONENT(Canvas, Component)

    static void Fields(FieldList<Canvas>& f) {
        f.Add("scaleMode", &Canvas::scaleMode);
        f.Add("referenceResolution", &Canvas::referenceResolution);
        f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        f.Add("sortingOrder", &Canvas::sortingOrder);
    }

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    bool IsRootCanvas() const;
    // UI units to screen pixels for a screen of that size.
    float ScaleFactorFor(Vec2 screen) const;
    float ScaleFactor() const;
    // Sizes a root canvas to the current screen; nested canvases keep their layout.
    void Layout();

private:
    void OnScreenResized() { Layout(); }
    Vec2 Screen() const;
    bool subscribed_ = false;
    // Lets the event system find the canvases without walking the scene.
    InstanceList<Canvas>::Entry instanceEntry_{this};
};

}  // namespace Platform
